#pragma once

#include <memory>
#include <vector>

#include "core/SettingsFileLedger.h"
#include "display/CGroupData.h"
#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "perforation/CFractureParamManager.h"
#include "perforation/CSchemeManager.h"
#include "perforation/CShootParDQ9Manager.h"
#include "perforation/CShootParDQTTManager.h"
#include "perforation/CWaterShootManager.h"
#include "perforation/CWellAuditingManager.h"
#include "strat/CAutoStratumManager.h"
#include "strat/CCompareWellManager.h"
#include "strat/CGradeManager.h"
#include "strat/CInterpreterLayer.h"
#include "strat/CStandardStratumManager.h"
#include "welldata/CORQLogWellFaultPoint.h"
#include "welldata/CORQLogWellFineStratum.h"
#include "welldata/CORQLogWellInterStratum.h"
#include "welldata/CORQLogWellLog.h"
#include "welldata/CORQLogWellPosition.h"
#include "welldata/CORQLogWellSandStratum.h"
#include "welldata/CORQLogWellShoot.h"
#include "welldata/CORQLogWellStratum.h"

class CWellDataManager;

// The library's one root: owns every sub-manager, keeps the project's grade settings, and runs
// load, save, clear and delete-well over the sub-managers in their fixed orders.
class CORQLogDataManager {
public:
    CORQLogDataManager();
    ~CORQLogDataManager();
    CORQLogDataManager(const CORQLogDataManager&) = delete;
    CORQLogDataManager& operator=(const CORQLogDataManager&) = delete;

    // The host attaches its well database before LoadDataFromFile; the root never owns it.
    void SetWellDataMan(CWellDataManager* wellDataManager);
    CWellDataManager* GetWellDataManager() const;

    // Views of the attached database: each getter re-aims the root's one view of its kind and
    // returns it, so a view fetched earlier shows the well asked for last. A well (or grade) the
    // database does not know, or no attached database, leaves the view aimed at nothing.
    CORQLogWellPosition* GetWellPosition();
    CORQLogWellLog* GetWellLog(int wellIndex);
    CORQLogWellLog* GetWellLog(const char* wellName);
    CORQLogWellSandStratum* GetWellSandStratum(int wellIndex);
    CORQLogWellSandStratum* GetWellSandStratum(const char* wellName);
    CORQLogWellFineStratum* GetWellFineStratum(int grade, int wellIndex);
    CORQLogWellFineStratum* GetWellFineStratum(int grade, const char* wellName);
    CORQLogWellStratum* GetWellStratum(int grade, int wellIndex);
    CORQLogWellStratum* GetWellStratum(int grade, const char* wellName);
    CORQLogWellShoot* GetWellShoot(int wellIndex);
    CORQLogWellShoot* GetWellShoot(const char* wellName);
    CORQLogWellFaultPoint* GetWellFaultPoint(int wellIndex);
    CORQLogWellFaultPoint* GetWellFaultPoint(const char* wellName);
    CORQLogWellInterStratum* GetWellInterStratum(int wellIndex);
    CORQLogWellInterStratum* GetWellInterStratum(const char* wellName);

    // Each runs over the sub-managers in one fixed order, so that readers which consult others
    // find them loaded. A sub-manager whose file is missing keeps what it holds; loading
    // another project into the same root therefore starts with ClearData. ClearData keeps the
    // grade settings, the schemes, the water-injection intervals and the database. DeleteData
    // tells the managers that keep data per well to forget that well, and saves nothing; the
    // DQ9 sheet follows the database by itself, and the water-injection intervals are the
    // host's.
    //
    // LoadDataFromFile first finishes or undoes a save that was cut off (RecoverInterruptedSave)
    // and records every settings file it reads in the ledger (GetSettingsFiles). SaveDataToFile
    // writes its files as one save: all of them take their places or none does, and a file that
    // was damaged when loaded, or that changed on disk since, stops the save (GetLastSave says
    // which and why). Inside a CommitScope the host opened, the files wait for that scope.
    void LoadDataFromFile();
    void SaveDataToFile();
    void ClearData();
    void DeleteData(CString wellName);

    // The layer borders of a well, made for the attached database and loaded from the well's
    // layer tables the first time a well is asked for; never null. A well index names the
    // well of that index in the position view as GetWellPosition last aimed it.
    CInterpreterLayer* GetInterpreterLayer(const char* wellName);
    CInterpreterLayer* GetInterpreterLayer(int wellIndex);
    // Forget a well's borders (nothing is written back), or every well's.
    void DeleteInterpreterLayer(const char* wellName);
    void DeleteInterpreterLayer(int wellIndex);
    void ClearInterpreterLayer();
    int GetInterpreterLayerCount() const { return static_cast<int>(m_arrayInterpreterLayer.size()); }

    // Stratum catalogue of the attached database; without one: 0, empty text, -1.
    int GetStratumCount(int grade) const;
    CString GetStratumName(int grade, int index) const;
    int FindStratum(int grade, const char* name) const;
    CString GetParentNameOfStratum(int grade, int index) const;
    int GetParentIndexOfStratum(int grade, int index) const;

    int GetGradeMax() const { return m_iGradeMax; }
    void SetGradeMax(int grade) { m_iGradeMax = grade; }
    int GetGradeMaxLayer() const { return m_iGradeMaxLayer; }
    void SetGradeMaxLayer(int grade) { m_iGradeMaxLayer = grade; }
    int GetGradeGroup() const { return m_iGradeGroup; }
    void SetGradeGroup(int grade) { m_iGradeGroup = grade; }
    int GetGradeStratum() const { return m_iGradeStratum; }
    void SetGradeStratum(int grade) { m_iGradeStratum = grade; }
    int GetGradeSediment() const { return m_iGradeSediment; }
    void SetGradeSediment(int grade) { m_iGradeSediment = grade; }
    int GetGradeSandGroup() const { return m_iGradeSandGroup; }
    void SetGradeSandGroup(int grade) { m_iGradeSandGroup = grade; }
    int GetGradeFracture() const { return m_iGradeFracture; }
    void SetGradeFracture(int grade) { m_iGradeFracture = grade; }

    // Deepest stratum grade that has strata (-1 when none), told to the database too.
    void CalculateGradeMax();
    // Deepest layer grade that has layers, -1 when none.
    void CalculateGradeMaxLayer();

    void SetShootTypeFracture(const char* shootType) { m_strShootTypeFracture = shootType; }
    CString GetShootTypeFracture() const { return m_strShootTypeFracture; }

    CGradeManager* GetGradeManager() { return &m_gradeManager; }
    CGroupData* GetGroupDataManager() { return &m_groupData; }
    CStandardStratumManager* GetStandardStratumManager() { return &m_standardStratumManager; }
    CCompareWellManager* GetCompareWellManager() { return &m_compareWellManager; }
    CAutoStratumManager* GetAutoStratumManager() { return &m_autoStratumManager; }
    CSchemeManager* GetFractureSchemeManager() { return &m_FractureScheme; }
    CSchemeManager* GetFinishSchemeManager() { return &m_FinishScheme; }
    CShootParDQ9Manager* GetShootParDQ9Manager() { return &m_shootParDQ9Manager; }
    CShootParDQTTManager* GetShootParDQTTManager() { return &m_shootParDQTTManager; }
    CFractureParamManager* GetFractureParamManager() { return &m_fractureParamManager; }
    CWaterShootManager* GetWaterShootManager() { return &m_waterShootManager; }
    CWellAuditingManager* GetWellAuditingManager() { return &m_wellAuditingManager; }

    // Sand groups: the strata, at the sand-group grade, that the user marked as sandstone groups.
    int GetSandGroupCount() const { return m_strarraySandGroup.GetSize(); }
    // Empty outside 0 to count-1.
    CString GetSandGroup(int index) const;
    // 1 when the name is a sand group (exact bytes), else 0.
    int IsInSandGroupOfStratum(const char* stratumName) const;
    // Runs the sand-group dialog on this root; 1 when it was closed with OK.
    int SetupSandGroupDlg();
    // What the sand-group dialog stores on OK.
    void SetSandGroups(int grade, const CStringArray& names);

    // ORQLogData.cfg (the grades and both schemes) and SandGroup.cfg. 1 on success; 0 when the
    // file cannot be opened or does not start with a begin record, and then nothing changes
    // (except that reading ORQLogData.cfg always starts the fracture grade at 1).
    // The settings files read by the last LoadDataFromFile (and the readers above): state, reason
    // and fingerprint of each, and the outcome of the last save the ledger guarded.
    const SettingsFileLedger& GetSettingsFiles() const { return m_settingsFiles; }
    SettingsFileLedger& GetSettingsFiles() { return m_settingsFiles; }
    // What the last save of settings files did: which file stopped it and why, or what it
    // replaced. Covers SaveDataToFile and the settings dialogs' saves.
    const CommitOutcome& GetLastSave() const { return m_settingsFiles.LastSave(); }
    // Whether saves may replace settings files that were damaged when loaded; each damaged file
    // is first kept beside it as NAME.damaged-YYYYMMDD-HHMMSS. Off unless the host says so.
    void SetReplaceDamagedSettings(bool allow) { m_settingsFiles.SetReplaceDamaged(allow); }

    int SaveORQLogDataManager() const;
    int ReadORQLogDataManager();
    int SaveSandGroupToFile() const;
    int ReadSandGroupFromFile();

private:
    CWellDataManager* m_pWellDataManager = nullptr;
    CORQLogWellPosition m_wellPosition;
    CORQLogWellLog m_wellLog;
    CORQLogWellSandStratum m_wellSandStratum;
    CORQLogWellFineStratum m_wellFineStratum;
    CORQLogWellStratum m_wellStratum;
    CORQLogWellShoot m_wellShoot;
    CORQLogWellFaultPoint m_wellFaultPoint;
    CORQLogWellInterStratum m_wellInterStratum;
    int m_iGradeMax = 2;
    int m_iGradeMaxLayer = 0;
    int m_iGradeGroup = 0;
    int m_iGradeStratum = 1;
    int m_iGradeSediment = 2;
    int m_iGradeSandGroup = 1;
    int m_iGradeFracture = 1;
    CString m_strShootTypeFracture;
    CGradeManager m_gradeManager;
    CGroupData m_groupData;
    CStringArray m_strarraySandGroup;
    CSchemeManager m_FractureScheme;
    CSchemeManager m_FinishScheme;
    CShootParDQ9Manager m_shootParDQ9Manager;
    CShootParDQTTManager m_shootParDQTTManager;
    CFractureParamManager m_fractureParamManager;
    CWaterShootManager m_waterShootManager;
    CWellAuditingManager m_wellAuditingManager;
    CStandardStratumManager m_standardStratumManager;
    CAutoStratumManager m_autoStratumManager;
    CCompareWellManager m_compareWellManager;
    SettingsFileLedger m_settingsFiles;
    std::vector<std::unique_ptr<CInterpreterLayer>> m_arrayInterpreterLayer;
};

// The process-wide slot through which dialogs and sub-managers without a back pointer reach the
// root. Neither call creates or destroys a root.
void AfxSetORQLogDataManager(CORQLogDataManager* manager);
CORQLogDataManager* AfxGetORQLogDataManager();
