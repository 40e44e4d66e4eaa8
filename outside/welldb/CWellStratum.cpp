#include "welldb/CWellStratum.h"

#include <algorithm>
#include <vector>

#include "welldb/CStratumManager.h"
#include "welldb/CWellData.h"
#include "welldb/CWellSandStratum.h"
#include "welldb/WellRecordSearch.h"

double WELLSTRATUM::TotalThickOf(int part) const
{
    if (m_pOwner == nullptr) return 0.0;
    const CWellSandStratum* sandStrata = m_pOwner->GetWell().GetWellSandStratum();
    const double bottom = GetBottomDepth();
    if (sandStrata == nullptr || bottom == WELL_NO_VALUE) return 0.0;

    double total = 0.0;
    for (int i = 0; i < sandStrata->GetDataCount(); ++i) {
        const WELLSANDSTRATUM* sand = sandStrata->GetData(i);
        total += WellOverlapLength(sand->PartTop(part), sand->PartBottom(part), m_dTopDepth, bottom);
    }
    return total;
}

double WELLSTRATUM::GetTotalSandStratumThick() const { return TotalThickOf(WELLRESERVOIR::SandStratumPart); }

double WELLSTRATUM::GetTotalSandThick() const { return TotalThickOf(WELLRESERVOIR::SandPart); }

double WELLSTRATUM::GetTotalNetValidThick() const { return TotalThickOf(WELLRESERVOIR::NetValidPart); }

CWellStratum::CWellStratum(const CWellData& well, int grade) : m_well(well), m_iGrade(grade)
{
    Synchronize();
}

const CStratumManager& CWellStratum::Catalogue() const { return m_well.GetStratumManager(); }

WELLSTRATUM* CWellStratum::GetDataByName(const char* name)
{
    // Record i is catalogue stratum i whenever the table follows the catalogue, which is nearly
    // always; the search over the records is for a table the catalogue has moved on from.
    const int index = Catalogue().FindStratum(m_iGrade, name);
    if (index >= 0 && index < GetDataCount()) {
        WELLSTRATUM& record = m_records[static_cast<std::size_t>(index)];
        if (record.m_strName == name) return &record;
    }
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [name](const WELLSTRATUM& record) { return record.m_strName == name; });
    return found == m_records.end() ? nullptr : &*found;
}

int CWellStratum::GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
{
    return FindRecordRange(
        m_records,
        [=](const WELLSTRATUM& record) { return IsDepthInInterval(record.m_dTopDepth, top, bottom); }, start,
        stop);
}

int CWellStratum::GetStartAndStopIndex(const char* name, int& start, int& stop) const
{
    return FindRecordRange(
        m_records, [name](const WELLSTRATUM& record) { return record.m_strName == name; }, start, stop);
}

int CWellStratum::GetStartAndStopIndex(int index, int& start, int& stop) const
{
    return FindRecordRange(
        m_records, [index](const WELLSTRATUM& record) { return record.m_iIndex == index; }, start, stop);
}

void CWellStratum::ClearData()
{
    for (WELLSTRATUM& record : m_records) record = BlankRecord(record.m_strName.c_str(), record.m_iIndex);
    Synchronize();
}

WELLSTRATUM CWellStratum::BlankRecord(const char* name, int index) const
{
    WELLSTRATUM record;
    record.m_strName.Set(name);
    record.m_iIndex = index;
    record.m_pOwner = this;
    return record;
}

bool CWellStratum::IsSynchronized() const
{
    const CStratumManager& catalogue = Catalogue();
    if (GetDataCount() != catalogue.GetStratumCount(m_iGrade)) return false;
    for (int index = 0; index < GetDataCount(); ++index) {
        const WELLSTRATUM& record = m_records[static_cast<std::size_t>(index)];
        if (record.m_iIndex != index || !(record.m_strName == catalogue.GetStratumName(m_iGrade, index))) {
            return false;
        }
    }
    return true;
}

void CWellStratum::Synchronize()
{
    // Records stay where they are unless the catalogue changed, so pointers to them survive the
    // many operations that synchronize first.
    if (IsSynchronized()) return;
    const CStratumManager& catalogue = Catalogue();
    std::vector<WELLSTRATUM> records;
    records.reserve(static_cast<std::size_t>(catalogue.GetStratumCount(m_iGrade)));
    for (int index = 0; index < catalogue.GetStratumCount(m_iGrade); ++index) {
        const CString name = catalogue.GetStratumName(m_iGrade, index);
        WELLSTRATUM record = BlankRecord(name, index);
        if (const WELLSTRATUM* held = m_records.empty() ? nullptr : GetDataByName(name)) {
            record = *held;
            record.m_iIndex = index;
        }
        records.push_back(record);
    }
    m_records = std::move(records);
}

int CWellStratum::ParentIndexOf(const WELLSTRATUM& child) const
{
    const int childGrade = m_iGrade + 1;
    if (child.m_iIndex < 0 || child.m_iIndex >= Catalogue().GetStratumCount(childGrade)) return -1;
    return Catalogue().GetParentIndexOfStratum(childGrade, child.m_iIndex);
}

void CWellStratum::BuildFromChildStratum()
{
    const CWellStratum* children = m_well.GetWellStratum(m_iGrade + 1);
    if (children == nullptr) return;
    Synchronize();

    for (WELLSTRATUM& parent : m_records) {
        double top = WELL_NO_VALUE;
        double bottom = WELL_NO_VALUE;
        for (const WELLSTRATUM& child : children->m_records) {
            if (!IsWellValueSet(child.m_dTopDepth) || ParentIndexOf(child) != parent.m_iIndex) continue;
            const double childBottom = child.GetBottomDepth();
            const double reach = childBottom == WELL_NO_VALUE ? child.m_dTopDepth : childBottom;
            top = std::min(top, child.m_dTopDepth);
            bottom = bottom == WELL_NO_VALUE ? reach : std::max(bottom, reach);
        }
        parent.m_dTopDepth = top;
        parent.m_dThick = top == WELL_NO_VALUE ? WELL_NO_VALUE : bottom - top;
    }
}

void CWellStratum::CheckStratumData()
{
    Synchronize();
    for (auto record = m_records.begin(); record != m_records.end(); ++record) {
        const double top = record->m_dTopDepth;
        if (!IsWellValueSet(top)) continue;
        const auto next = std::find_if(record + 1, m_records.end(), [top](const WELLSTRATUM& later) {
            return IsWellValueSet(later.m_dTopDepth) && later.m_dTopDepth > top;
        });
        if (next != m_records.end()) record->m_dThick = next->m_dTopDepth - top;
    }
}
