#include "core/CORQLogDataManager.h"

#include "welldb/CWellDataManager.h"

namespace {
CORQLogDataManager* g_pORQLogDataManager = nullptr;

constexpr int kDeepestStratumGrade = 4;
constexpr int kDeepestLayerGrade = 1;
}  // namespace

void AfxSetORQLogDataManager(CORQLogDataManager* manager) { g_pORQLogDataManager = manager; }
CORQLogDataManager* AfxGetORQLogDataManager() { return g_pORQLogDataManager; }

CORQLogDataManager::CORQLogDataManager() = default;

CORQLogDataManager::~CORQLogDataManager() = default;

void CORQLogDataManager::SetWellDataMan(CWellDataManager* wellDataManager) { m_pWellDataManager = wellDataManager; }

CWellDataManager* CORQLogDataManager::GetWellDataManager() const { return m_pWellDataManager; }

void CORQLogDataManager::LoadDataFromFile() {}

void CORQLogDataManager::SaveDataToFile() {}

void CORQLogDataManager::ClearData() {}

void CORQLogDataManager::DeleteData(CString wellName) { (void)wellName; }

int CORQLogDataManager::GetStratumCount(int grade) const
{
    return m_pWellDataManager ? m_pWellDataManager->GetStratumCount(grade) : 0;
}

CString CORQLogDataManager::GetStratumName(int grade, int index) const
{
    return m_pWellDataManager ? m_pWellDataManager->GetStratumName(grade, index) : CString();
}

int CORQLogDataManager::FindStratum(int grade, const char* name) const
{
    return m_pWellDataManager ? m_pWellDataManager->FindStratum(grade, name) : -1;
}

CString CORQLogDataManager::GetParentNameOfStratum(int grade, int index) const
{
    return m_pWellDataManager ? m_pWellDataManager->GetParentNameOfStratum(grade, index) : CString();
}

int CORQLogDataManager::GetParentIndexOfStratum(int grade, int index) const
{
    return m_pWellDataManager ? m_pWellDataManager->GetParentIndexOfStratum(grade, index) : -1;
}

void CORQLogDataManager::CalculateGradeMax()
{
    // The database library's own accessor: the grade it records is its own business, and the
    // host may run this before attaching the database to the root.
    CWellDataManager* database = AfxGetWellDataManager();
    m_iGradeMax = -1;
    if (!database) return;
    database->SetGradeMax(-1);
    for (int grade = kDeepestStratumGrade; grade >= 0; --grade) {
        if (database->GetStratumCount(grade) != 0) {
            database->SetGradeMax(grade);
            m_iGradeMax = grade;
            break;
        }
    }
    database->GetWellConnectionManager()->SetGrade(m_iGradeMax);
}

void CORQLogDataManager::CalculateGradeMaxLayer()
{
    m_iGradeMaxLayer = -1;
    if (!m_pWellDataManager) return;
    for (int grade = kDeepestLayerGrade; grade >= 0; --grade) {
        if (m_pWellDataManager->GetLayerCount(grade) != 0) {
            m_iGradeMaxLayer = grade;
            return;
        }
    }
}
