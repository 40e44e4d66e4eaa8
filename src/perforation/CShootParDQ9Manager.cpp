#include "perforation/CShootParDQ9Manager.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/SettingsFile.h"
#include "framework/CInvalidArgException.h"
#include "utility/ProjectPath.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr const char* kFileName = "ShootParDQ9.cfg";
constexpr const char* kStartText = "Start";
constexpr const char* kEntriesKey = "CShootParDQ9Manager";

// One header value: a text or a flag, with its key; the table is in file order.
struct HeaderValue {
    const char* key;
    CString CShootParDQ9Manager::*text;
    int CShootParDQ9Manager::*flag;
};

constexpr HeaderValue kHeader[] = {{"m_strDrawPerson", &CShootParDQ9Manager::m_strDrawPerson, nullptr},
                                   {"m_strCheckPerson", &CShootParDQ9Manager::m_strCheckPerson, nullptr},
                                   {"m_strPassPerson", &CShootParDQ9Manager::m_strPassPerson, nullptr},
                                   {"m_bDate", nullptr, &CShootParDQ9Manager::m_bDate},
                                   {"m_strDate", &CShootParDQ9Manager::m_strDate, nullptr},
                                   {"m_strOilField", &CShootParDQ9Manager::m_strOilField, nullptr},
                                   {"m_bShoot", nullptr, &CShootParDQ9Manager::m_bShoot},
                                   {"m_bShootAdd", nullptr, &CShootParDQ9Manager::m_bShootAdd}};

SHOOTPAR_DQ9 EmptyEntry(CString wellName)
{
    SHOOTPAR_DQ9 entry;
    entry.strWellName = std::move(wellName);
    return entry;
}

// A sorted run at the front (a sheet sorted before, with new entries after it) is kept: only
// the rest is sorted and merged in.
template <typename T>
void SortKeepingSortedFront(std::vector<T>& items)
{
    const auto sortedEnd = std::is_sorted_until(items.begin(), items.end());
    std::sort(sortedEnd, items.end());
    std::inplace_merge(items.begin(), sortedEnd, items.end());
}

void SortUnique(std::vector<std::string_view>& names)
{
    SortKeepingSortedFront(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// The names of the first ordered set that the second lacks, copied.
void SetDifference(const std::vector<std::string_view>& from, const std::vector<std::string_view>& without,
                   std::vector<CString>& difference)
{
    std::vector<std::string_view> views;
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(views));
    difference.reserve(views.size());
    for (std::string_view name : views) difference.emplace_back(name);
}

}  // namespace

CShootParDQ9Manager::CShootParDQ9Manager() : m_strOilField(AfxGetProjectName()) {}

CShootParDQ9Manager::~CShootParDQ9Manager() = default;

const CWellPosition* CShootParDQ9Manager::WellPositions() const
{
    return m_pWellDataManager != nullptr ? m_pWellDataManager->GetWellPosition() : nullptr;
}

void CShootParDQ9Manager::Initialize()
{
    const CWellPosition* positions = WellPositions();
    if (positions == nullptr || positions->GetDataCount() == 0) return;
    m_vectorShootPar.reserve(m_vectorShootPar.size() + static_cast<std::size_t>(positions->GetDataCount()));
    for (int i = 0; i < positions->GetDataCount(); ++i)
        m_vectorShootPar.push_back(EmptyEntry(positions->GetName(i)));
    ReadConFile();
}

void CShootParDQ9Manager::SaveConFile() const
{
    settings::WriteFile(kFileName, kStartText, [this](CKVMFile& file) {
        for (const HeaderValue& value : kHeader) {
            if (value.text != nullptr)
                settings::WriteValue(file, value.key, (this->*value.text).GetString());
            else
                settings::WriteValue(file, value.key, this->*value.flag);
        }
        settings::WriteValue(file, kEntriesKey, static_cast<int>(m_vectorShootPar.size()));
        for (const SHOOTPAR_DQ9& entry : m_vectorShootPar) entry.SaveConFile(file);
    });
}

void CShootParDQ9Manager::ReadConFile()
{
    // Entries are placed by their wells' indexes: without the wells there is nowhere to put them.
    const CWellPosition* positions = WellPositions();
    if (positions == nullptr) return;
    settings::ReadFile(kFileName, [this, positions](CKVMFile& file, const CString& key) {
        for (const HeaderValue& value : kHeader) {
            if (key != value.key) continue;
            if (value.text != nullptr)
                file.GetRecordElement(1, this->*value.text);
            else
                file.GetRecordElement(1, this->*value.flag);
            return true;
        }
        if (key != kEntriesKey) return true;
        int count = 0;
        file.GetRecordElement(1, count);
        if (count == 0) return false;
        // One scratch entry for the whole list: a key an entry lacks keeps the entry before's value.
        SHOOTPAR_DQ9 scratch;
        settings::ReadObjectList(file, count, [this, positions, &scratch](CKVMFile& objectFile) {
            scratch.ReadConFile(objectFile);
            const int wellIndex = positions->FindData(scratch.strWellName);
            if (wellIndex >= 0 && wellIndex < static_cast<int>(m_vectorShootPar.size()))
                m_vectorShootPar[static_cast<std::size_t>(wellIndex)] = scratch;
        });
        return true;
    });
}

void CShootParDQ9Manager::CheckData()
{
    const CWellPosition* positions = WellPositions();
    if (positions == nullptr) return;
    if (m_vectorShootPar.empty()) {
        Initialize();
        return;
    }
    if (ReconciledStillHolds(*positions)) return;
    Reconcile(*positions);
    RememberReconciled(*positions);
}

bool CShootParDQ9Manager::ReconciledStillHolds(const CWellPosition& positions) const
{
    return m_pReconciledPositions == &positions && m_reconciledNameStamp == positions.GetNameStamp() &&
           std::equal(m_vectorShootPar.begin(), m_vectorShootPar.end(), m_reconciledNames.begin(),
                      m_reconciledNames.end(), [](const SHOOTPAR_DQ9& entry, const CString& name) {
                          return entry.strWellName == name;
                      });
}

void CShootParDQ9Manager::Reconcile(const CWellPosition& positions)
{
    // The names are looked at in place: the sets are built of views, and only the names that
    // come or go are copied, before the sheet changes under the views.
    std::vector<std::string_view> databaseNames;
    databaseNames.reserve(static_cast<std::size_t>(positions.GetDataCount()));
    const WELLPOSITION* wells = positions.GetDataBuf();
    for (int i = 0; i < positions.GetDataCount(); ++i) databaseNames.emplace_back(wells[i].m_strName.c_str());
    SortUnique(databaseNames);

    std::vector<std::string_view> sheetNames;
    sheetNames.reserve(m_vectorShootPar.size());
    for (const SHOOTPAR_DQ9& entry : m_vectorShootPar) sheetNames.emplace_back(entry.strWellName.str());
    SortUnique(sheetNames);

    std::vector<CString> missing;
    SetDifference(databaseNames, sheetNames, missing);
    std::vector<CString> gone;
    SetDifference(sheetNames, databaseNames, gone);

    if (!gone.empty()) {
        std::erase_if(m_vectorShootPar, [&gone](const SHOOTPAR_DQ9& entry) {
            return std::binary_search(gone.begin(), gone.end(), entry.strWellName);
        });
    }
    m_vectorShootPar.reserve(m_vectorShootPar.size() + missing.size());
    for (CString& name : missing) m_vectorShootPar.push_back(EmptyEntry(std::move(name)));
    Sort();
}

void CShootParDQ9Manager::RememberReconciled(const CWellPosition& positions)
{
    m_pReconciledPositions = &positions;
    m_reconciledNameStamp = positions.GetNameStamp();
    m_reconciledNames.resize(m_vectorShootPar.size());
    std::transform(m_vectorShootPar.begin(), m_vectorShootPar.end(), m_reconciledNames.begin(),
                   [](const SHOOTPAR_DQ9& entry) { return entry.strWellName; });
}

int CShootParDQ9Manager::GetDataCount()
{
    CheckData();
    return static_cast<int>(m_vectorShootPar.size());
}

SHOOTPAR_DQ9* CShootParDQ9Manager::GetDataBuf()
{
    CheckData();
    return m_vectorShootPar.empty() ? nullptr : m_vectorShootPar.data();
}

SHOOTPAR_DQ9* CShootParDQ9Manager::GetData(CString wellName)
{
    CheckData();
    const int index = FindData(std::move(wellName));
    return index < 0 ? nullptr : &m_vectorShootPar[static_cast<std::size_t>(index)];
}

int CShootParDQ9Manager::FindData(CString wellName) const
{
    const auto found =
        std::find_if(m_vectorShootPar.begin(), m_vectorShootPar.end(),
                     [&wellName](const SHOOTPAR_DQ9& entry) { return entry.strWellName == wellName; });
    return found == m_vectorShootPar.end() ? -1 : static_cast<int>(found - m_vectorShootPar.begin());
}

void CShootParDQ9Manager::DeleteData(int index)
{
    if (index < 0 || index >= static_cast<int>(m_vectorShootPar.size())) AfxThrowInvalidArgException();
    m_vectorShootPar.erase(m_vectorShootPar.begin() + index);
}

void CShootParDQ9Manager::Sort()
{
    // Entries are large; sorting their names with their places and moving each entry once
    // costs a fraction of swapping entries. The order is that of IsWellNameSmall.
    std::vector<std::pair<std::string_view, std::size_t>> order;
    order.reserve(m_vectorShootPar.size());
    for (std::size_t i = 0; i < m_vectorShootPar.size(); ++i)
        order.emplace_back(m_vectorShootPar[i].strWellName.str(), i);
    if (std::is_sorted(order.begin(), order.end())) return;
    SortKeepingSortedFront(order);
    std::vector<SHOOTPAR_DQ9> sorted;
    sorted.reserve(m_vectorShootPar.size());
    for (const auto& [name, index] : order) sorted.push_back(std::move(m_vectorShootPar[index]));
    m_vectorShootPar = std::move(sorted);
}
