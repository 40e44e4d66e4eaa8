#pragma once

#include "framework/CString.h"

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

    void LoadDataFromFile();
    void SaveDataToFile();
    void ClearData();
    void DeleteData(CString wellName);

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

private:
    CWellDataManager* m_pWellDataManager = nullptr;
    int m_iGradeMax = 2;
    int m_iGradeMaxLayer = 0;
    int m_iGradeGroup = 0;
    int m_iGradeStratum = 1;
    int m_iGradeSediment = 2;
    int m_iGradeSandGroup = 1;
    int m_iGradeFracture = 1;
    CString m_strShootTypeFracture;
};

// The process-wide slot through which dialogs and sub-managers without a back pointer reach the
// root. Neither call creates or destroys a root.
void AfxSetORQLogDataManager(CORQLogDataManager* manager);
CORQLogDataManager* AfxGetORQLogDataManager();
