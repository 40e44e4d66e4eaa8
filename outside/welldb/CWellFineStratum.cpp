#include "welldb/CWellFineStratum.h"

#include "welldb/CStratumManager.h"
#include "welldb/CWellData.h"
#include "welldb/WellRecordSearch.h"

CString WELLFINESTRATUM::GetStratumGroupName() const
{
    if (m_pOwner == nullptr) return CString();
    const CStratumManager& catalogue = m_pOwner->GetWell().GetStratumManager();
    const int grade = m_pOwner->GetGrade();
    const int index = catalogue.FindStratum(grade, m_strName.c_str());
    return index < 0 ? CString() : catalogue.GetParentNameOfStratum(grade, index);
}

int CWellFineStratum::AddData(const WELLFINESTRATUM& record)
{
    const int index = AppendData(record);
    m_records.back().m_pOwner = this;
    return index;
}

int CWellFineStratum::GetStartAndStopIndex(const char* name, int& start, int& stop) const
{
    return FindRecordRange(
        m_records, [name](const WELLFINESTRATUM& record) { return record.m_strName == name; }, start, stop);
}

int CWellFineStratum::GetStartAndStopIndex(int index, int& start, int& stop) const
{
    const CStratumManager& catalogue = m_well.GetStratumManager();
    if (index < 0 || index >= catalogue.GetStratumCount(m_iGrade)) {
        start = -1;
        stop = -1;
        return 0;
    }
    return GetStartAndStopIndex(catalogue.GetStratumName(m_iGrade, index), start, stop);
}

int CWellFineStratum::GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
{
    return FindReservoirRange(m_records, top, bottom, start, stop);
}
