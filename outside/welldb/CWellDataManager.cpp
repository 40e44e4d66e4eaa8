#include "welldb/CWellDataManager.h"

#include <array>
#include <string_view>

#include "framework/CInvalidArgException.h"
#include "welldb/CFixedText.h"

namespace {

CWellDataManager* g_pWellDataManager = nullptr;

// The database's level texts, grade 0 first.
const std::array<const char*, WELL_GRADE_COUNT> kStratumTypes = {"一级", "二级", "三级", "四级", "五级"};

}  // namespace

CWellDataManager* AfxGetWellDataManager() { return g_pWellDataManager; }

void AfxSetWellDataManager(CWellDataManager* manager) { g_pWellDataManager = manager; }

CWellDataManager::CWellDataManager() = default;

CWellDataManager::~CWellDataManager()
{
    if (g_pWellDataManager == this) g_pWellDataManager = nullptr;
}

const char* CWellDataManager::WellNameAt(int wellIndex)
{
    if (wellIndex < 0 || wellIndex >= m_wellPosition.GetDataCount()) return nullptr;
    return m_wellPosition.GetData(wellIndex)->m_strName.c_str();
}

CWellData* CWellDataManager::GetWellData(int wellIndex) { return GetWellData(WellNameAt(wellIndex)); }

CWellData* CWellDataManager::GetWellData(const char* wellName)
{
    if (wellName == nullptr) return nullptr;
    const auto found = m_wellData.find(CWellNameText::Kept(wellName));
    return found == m_wellData.end() ? nullptr : found->second.get();
}

CWellData& CWellDataManager::AddWellData(const char* wellName)
{
    const std::string_view name = CWellNameText::Kept(wellName);
    if (name.empty()) AfxThrowInvalidArgException();
    if (const auto found = m_wellData.find(name); found != m_wellData.end()) return *found->second;
    std::string key(name);
    auto data = std::make_unique<CWellData>(key.c_str(), m_stratumManager);
    return *m_wellData.emplace(std::move(key), std::move(data)).first->second;
}

void CWellDataManager::DeleteWell(const char* wellName)
{
    if (wellName == nullptr) return;
    const int wellIndex = m_wellPosition.FindData(wellName);
    if (wellIndex >= 0) m_wellGroupManager.ForgetWell(wellIndex);
    m_wellPosition.DeleteData(wellName);
    const auto found = m_wellData.find(CWellNameText::Kept(wellName));
    if (found != m_wellData.end()) m_wellData.erase(found);
}

void CWellDataManager::ClearData()
{
    m_wellData.clear();
    m_wellPosition.ClearData();
    m_wellPosition.SetDataModify(0);
    m_stratumManager.Clear();
    m_layerCatalogue.Clear();
    m_wellLogTypeManager.ClearData();
    m_wellConnectionManager = CWellConnectionManager();
    m_wellGroupManager.ClearData();
    m_iGradeMax = -1;
    m_iSedimentUnitGrade = kDefaultSedimentUnitGrade;
    m_bModify = 0;
}

CWellStratum* CWellDataManager::GetWellStratum(int grade, int wellIndex)
{
    return GetWellStratum(grade, WellNameAt(wellIndex));
}

CWellStratum* CWellDataManager::GetWellStratum(int grade, const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellStratum(grade) : nullptr;
}

CWellFineStratum* CWellDataManager::GetWellFineStratum(int grade, int wellIndex)
{
    return GetWellFineStratum(grade, WellNameAt(wellIndex));
}

CWellFineStratum* CWellDataManager::GetWellFineStratum(int grade, const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellFineStratum(grade) : nullptr;
}

CWellSandStratum* CWellDataManager::GetWellSandStratum(int wellIndex)
{
    return GetWellSandStratum(WellNameAt(wellIndex));
}

CWellSandStratum* CWellDataManager::GetWellSandStratum(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellSandStratum() : nullptr;
}

CWellInterStratum* CWellDataManager::GetWellInterStratum(int wellIndex)
{
    return GetWellInterStratum(WellNameAt(wellIndex));
}

CWellInterStratum* CWellDataManager::GetWellInterStratum(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellInterStratum() : nullptr;
}

CWellShoot* CWellDataManager::GetWellShoot(int wellIndex) { return GetWellShoot(WellNameAt(wellIndex)); }

CWellShoot* CWellDataManager::GetWellShoot(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellShoot() : nullptr;
}

CWellFaultPoint* CWellDataManager::GetWellFaultPoint(int wellIndex)
{
    return GetWellFaultPoint(WellNameAt(wellIndex));
}

CWellFaultPoint* CWellDataManager::GetWellFaultPoint(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellFaultPoint() : nullptr;
}

CWellLog* CWellDataManager::GetWellLog(int wellIndex) { return GetWellLog(WellNameAt(wellIndex)); }

CWellLog* CWellDataManager::GetWellLog(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellLog() : nullptr;
}

CString CWellDataManager::ConvertStratumGradeToStratumType(int grade)
{
    if (grade < 0 || grade >= WELL_GRADE_COUNT) return CString();
    return CString(kStratumTypes[static_cast<std::size_t>(grade)]);
}

int CWellDataManager::ConvertStratumTypeToStratumGrade(const char* type)
{
    if (type == nullptr) return -1;
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        if (std::string_view(type) == kStratumTypes[static_cast<std::size_t>(grade)]) return grade;
    }
    return -1;
}

CInterpreterLog* CWellDataManager::GetInterpreterLog(const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetInterpreterLog() : nullptr;
}

CWellLayer* CWellDataManager::GetWellLayer(int grade, const char* wellName)
{
    CWellData* well = GetWellData(wellName);
    return well != nullptr ? well->GetWellLayer(grade) : nullptr;
}
