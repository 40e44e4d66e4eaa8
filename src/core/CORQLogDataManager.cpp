#include "core/CORQLogDataManager.h"

#include <algorithm>

#include "core/CSandGroupSettingDlg.h"
#include "core/SettingsFile.h"
#include "core/SettingsLedgerBinding.h"
#include "core/SettingsSave.h"
#include "framework/dialog/DialogIds.h"
#include "utility/TextFields.h"
#include "welldb/CWellDataManager.h"

namespace {
CORQLogDataManager* g_pORQLogDataManager = nullptr;

constexpr int kDeepestStratumGrade = 4;
constexpr int kDeepestLayerGrade = 1;

constexpr const char* kSettingsFileName = "ORQLogData.cfg";
constexpr const char* kSandGroupFileName = "SandGroup.cfg";
constexpr const char* kStartText = "Start";
}  // namespace

void AfxSetORQLogDataManager(CORQLogDataManager* manager) { g_pORQLogDataManager = manager; }
CORQLogDataManager* AfxGetORQLogDataManager() { return g_pORQLogDataManager; }

CORQLogDataManager::CORQLogDataManager()
{
    m_standardStratumManager.SetORQLogDataManager(this);
    m_compareWellManager.SetORQLogDataManager(this);
    m_autoStratumManager.SetORQLogDataManager(this);
    m_shootParDQTTManager.SetORQLogDataManager(this);
    m_fractureParamManager.SetORQLogDataManager(this);
    m_wellAuditingManager.SetORQLogDataManager(this);
}

// The layer editors point into the well database and the position view; they go first.
CORQLogDataManager::~CORQLogDataManager() { ClearInterpreterLayer(); }

CInterpreterLayer* CORQLogDataManager::GetInterpreterLayer(const char* wellName)
{
    for (const auto& layer : m_arrayInterpreterLayer) {
        if (layer->GetWellName() == wellName) return layer.get();
    }
    auto created = std::make_unique<CInterpreterLayer>(m_pWellDataManager);
    created->SetWellName(wellName);
    CInterpreterLayer* layer = m_arrayInterpreterLayer.emplace_back(std::move(created)).get();
    layer->Initialize();
    return layer;
}

CInterpreterLayer* CORQLogDataManager::GetInterpreterLayer(int wellIndex)
{
    return GetInterpreterLayer(m_wellPosition.GetName(wellIndex));
}

void CORQLogDataManager::DeleteInterpreterLayer(const char* wellName)
{
    const auto found = std::find_if(m_arrayInterpreterLayer.begin(), m_arrayInterpreterLayer.end(),
                                    [&](const auto& layer) { return layer->GetWellName() == wellName; });
    if (found != m_arrayInterpreterLayer.end()) m_arrayInterpreterLayer.erase(found);
}

void CORQLogDataManager::DeleteInterpreterLayer(int wellIndex)
{
    DeleteInterpreterLayer(m_wellPosition.GetName(wellIndex));
}

void CORQLogDataManager::ClearInterpreterLayer() { m_arrayInterpreterLayer.clear(); }

void CORQLogDataManager::SetWellDataMan(CWellDataManager* wellDataManager)
{
    m_pWellDataManager = wellDataManager;
}

CWellDataManager* CORQLogDataManager::GetWellDataManager() const { return m_pWellDataManager; }

CORQLogWellPosition* CORQLogDataManager::GetWellPosition()
{
    m_wellPosition.SetWellPosition(m_pWellDataManager ? m_pWellDataManager->GetWellPosition() : nullptr);
    return &m_wellPosition;
}

CORQLogWellLog* CORQLogDataManager::GetWellLog(int wellIndex)
{
    m_wellLog.SetWellLog(m_pWellDataManager ? m_pWellDataManager->GetWellLog(wellIndex) : nullptr);
    return &m_wellLog;
}

CORQLogWellLog* CORQLogDataManager::GetWellLog(const char* wellName)
{
    m_wellLog.SetWellLog(m_pWellDataManager ? m_pWellDataManager->GetWellLog(wellName) : nullptr);
    return &m_wellLog;
}

CORQLogWellSandStratum* CORQLogDataManager::GetWellSandStratum(int wellIndex)
{
    m_wellSandStratum.SetWellSandStratum(
        m_pWellDataManager ? m_pWellDataManager->GetWellSandStratum(wellIndex) : nullptr);
    return &m_wellSandStratum;
}

CORQLogWellSandStratum* CORQLogDataManager::GetWellSandStratum(const char* wellName)
{
    m_wellSandStratum.SetWellSandStratum(m_pWellDataManager ? m_pWellDataManager->GetWellSandStratum(wellName)
                                                            : nullptr);
    return &m_wellSandStratum;
}

CORQLogWellFineStratum* CORQLogDataManager::GetWellFineStratum(int grade, int wellIndex)
{
    m_wellFineStratum.SetWellFineStratum(
        m_pWellDataManager ? m_pWellDataManager->GetWellFineStratum(grade, wellIndex) : nullptr);
    return &m_wellFineStratum;
}

CORQLogWellFineStratum* CORQLogDataManager::GetWellFineStratum(int grade, const char* wellName)
{
    m_wellFineStratum.SetWellFineStratum(
        m_pWellDataManager ? m_pWellDataManager->GetWellFineStratum(grade, wellName) : nullptr);
    return &m_wellFineStratum;
}

CORQLogWellStratum* CORQLogDataManager::GetWellStratum(int grade, int wellIndex)
{
    m_wellStratum.SetWellStratum(m_pWellDataManager ? m_pWellDataManager->GetWellStratum(grade, wellIndex)
                                                    : nullptr);
    return &m_wellStratum;
}

CORQLogWellStratum* CORQLogDataManager::GetWellStratum(int grade, const char* wellName)
{
    m_wellStratum.SetWellStratum(m_pWellDataManager ? m_pWellDataManager->GetWellStratum(grade, wellName)
                                                    : nullptr);
    return &m_wellStratum;
}

CORQLogWellShoot* CORQLogDataManager::GetWellShoot(int wellIndex)
{
    m_wellShoot.SetWellShoot(m_pWellDataManager ? m_pWellDataManager->GetWellShoot(wellIndex) : nullptr);
    return &m_wellShoot;
}

CORQLogWellShoot* CORQLogDataManager::GetWellShoot(const char* wellName)
{
    m_wellShoot.SetWellShoot(m_pWellDataManager ? m_pWellDataManager->GetWellShoot(wellName) : nullptr);
    return &m_wellShoot;
}

CORQLogWellFaultPoint* CORQLogDataManager::GetWellFaultPoint(int wellIndex)
{
    m_wellFaultPoint.SetWellFaultPoint(m_pWellDataManager ? m_pWellDataManager->GetWellFaultPoint(wellIndex)
                                                          : nullptr);
    return &m_wellFaultPoint;
}

CORQLogWellFaultPoint* CORQLogDataManager::GetWellFaultPoint(const char* wellName)
{
    m_wellFaultPoint.SetWellFaultPoint(m_pWellDataManager ? m_pWellDataManager->GetWellFaultPoint(wellName)
                                                          : nullptr);
    return &m_wellFaultPoint;
}

CORQLogWellInterStratum* CORQLogDataManager::GetWellInterStratum(int wellIndex)
{
    m_wellInterStratum.SetWellInterStartum(
        m_pWellDataManager ? m_pWellDataManager->GetWellInterStratum(wellIndex) : nullptr);
    return &m_wellInterStratum;
}

CORQLogWellInterStratum* CORQLogDataManager::GetWellInterStratum(const char* wellName)
{
    m_wellInterStratum.SetWellInterStartum(
        m_pWellDataManager ? m_pWellDataManager->GetWellInterStratum(wellName) : nullptr);
    return &m_wellInterStratum;
}

void CORQLogDataManager::LoadDataFromFile()
{
    settings::RecoverInterruptedSave();
    m_settingsFiles.Clear();
    const SettingsLedgerBinding recording(m_settingsFiles);
    m_groupData.ReadConFile();
    m_gradeManager.Initialize();
    m_gradeManager.ReadConFile();
    m_standardStratumManager.ReadConFile();
    m_autoStratumManager.ReadConFile();
    m_compareWellManager.ReadConFile();
    m_shootParDQ9Manager.SetWellDataManager(m_pWellDataManager);
    m_shootParDQ9Manager.Initialize();
    m_shootParDQTTManager.ReadConFile();
    m_fractureParamManager.ReadConFile();
    ReadSandGroupFromFile();
    ReadORQLogDataManager();
}

void CORQLogDataManager::SaveDataToFile()
{
    SettingsSave save(this);
    m_groupData.SaveConFile();
    SaveSandGroupToFile();
    SaveORQLogDataManager();
    m_autoStratumManager.SaveConFile();
    m_compareWellManager.SaveConFile();
    m_standardStratumManager.SaveConFile();
    m_shootParDQ9Manager.SaveConFile();
    m_shootParDQTTManager.SaveConFile();
    m_fractureParamManager.SaveConFile();
    save.Finish();
}

void CORQLogDataManager::ClearData()
{
    m_groupData.Clear();
    m_gradeManager.Clear();
    m_compareWellManager.Clear();
    m_standardStratumManager.Clear();
    m_shootParDQ9Manager.ClearData();
    m_shootParDQTTManager.Clear();
    m_strarraySandGroup.RemoveAll();
    m_autoStratumManager.ClearStandard();
    m_autoStratumManager.ClearCompare();
    m_fractureParamManager.Clear();
    m_wellAuditingManager.Clear();
    ClearInterpreterLayer();
}

void CORQLogDataManager::DeleteData(CString wellName)
{
    m_groupData.DeleteWellData(wellName);
    m_autoStratumManager.DeleteWellData(wellName);
    m_compareWellManager.DeleteWellData(wellName);
    m_standardStratumManager.DeleteWellData(wellName);
    m_fractureParamManager.DeleteWellData(wellName);
    m_shootParDQTTManager.DeleteWellData(wellName);
    m_wellAuditingManager.DeleteWellData(wellName);
}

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

CString CORQLogDataManager::GetSandGroup(int index) const
{
    return index >= 0 && index < m_strarraySandGroup.GetSize() ? m_strarraySandGroup[index] : CString();
}

int CORQLogDataManager::IsInSandGroupOfStratum(const char* stratumName) const
{
    return stratumName != nullptr && AfxFindStringInArray(m_strarraySandGroup, stratumName) >= 0 ? 1 : 0;
}

int CORQLogDataManager::SetupSandGroupDlg()
{
    CSandGroupSettingDlg dialog(*this);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

void CORQLogDataManager::SetSandGroups(int grade, const CStringArray& names)
{
    m_iGradeSandGroup = grade;
    m_strarraySandGroup.Copy(names);
}

int CORQLogDataManager::SaveORQLogDataManager() const
{
    const bool written = settings::WriteFile(kSettingsFileName, kStartText, [this](CKVMFile& file) {
        settings::WriteValue(file, "m_iGradeFracture", m_iGradeFracture);
        settings::WriteValue(file, "m_iGradeGroup", m_iGradeGroup);
        settings::WriteValue(file, "m_iGradeStratum", m_iGradeStratum);
        settings::WriteValue(file, "m_iGradeSediment", m_iGradeSediment);
        settings::WriteKey(file, "m_FractureScheme");
        m_FractureScheme.SaveConFile(file);
        settings::WriteKey(file, "m_FinishScheme");
        m_FinishScheme.SaveConFile(file);
    });
    return written ? 1 : 0;
}

int CORQLogDataManager::ReadORQLogDataManager()
{
    const SettingsLedgerBinding recording(m_settingsFiles);
    // Projects from before the fracture grade was stored get the usual one.
    m_iGradeFracture = 1;
    const bool read = settings::ReadFile(kSettingsFileName, [this](CKVMFile& file, const CString& key) {
        if (key == "m_iGradeFracture")
            file.GetRecordElement(1, m_iGradeFracture);
        else if (key == "m_iGradeGroup")
            file.GetRecordElement(1, m_iGradeGroup);
        else if (key == "m_iGradeStratum")
            file.GetRecordElement(1, m_iGradeStratum);
        else if (key == "m_iGradeSediment")
            file.GetRecordElement(1, m_iGradeSediment);
        else if (key == "m_FractureScheme") {
            settings::ReadNestedObject(file, [this](CKVMFile& f) { m_FractureScheme.ReadConFile(f); });
        } else if (key == "m_FinishScheme") {
            settings::ReadNestedObject(file, [this](CKVMFile& f) { m_FinishScheme.ReadConFile(f); });
        }
        return true;
    });
    return read ? 1 : 0;
}

int CORQLogDataManager::SaveSandGroupToFile() const
{
    const bool written = settings::WriteFile(kSandGroupFileName, kStartText, [this](CKVMFile& file) {
        settings::WriteValue(file, "m_iGradeSandGroup", m_iGradeSandGroup);
        settings::WriteStringList(file, "SandGroup", m_strarraySandGroup);
    });
    return written ? 1 : 0;
}

int CORQLogDataManager::ReadSandGroupFromFile()
{
    const SettingsLedgerBinding recording(m_settingsFiles);
    const bool read = settings::ReadFile(kSandGroupFileName, [this](CKVMFile& file, const CString& key) {
        if (key == "m_iGradeSandGroup") {
            file.GetRecordElement(1, m_iGradeSandGroup);
        } else if (key == "SandGroup") {
            int count = 0;
            file.GetRecordElement(1, count);
            // A file that names no sand groups keeps the ones in memory.
            if (count > 0) {
                m_strarraySandGroup.RemoveAll();
                settings::ReadStringList(file, m_strarraySandGroup);
            }
        }
        return true;
    });
    return read ? 1 : 0;
}
