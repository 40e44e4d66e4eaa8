#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/CString.h"
#include "welldb/CGradeCatalogue.h"
#include "welldb/CLayerLayerManager.h"
#include "welldb/CStratumManager.h"
#include "welldb/CWellConnectionManager.h"
#include "welldb/CWellData.h"
#include "welldb/CWellGroupManager.h"
#include "welldb/CWellLogTypeManager.h"
#include "welldb/CWellPosition.h"
#include "welldb/WellNameHash.h"
#include "welldb/WellValues.h"

// The project's well database, held in memory and owned by the host: the wells and their
// positions, the stratum and layer catalogues, and per well its strata, fine and sand strata,
// interlayers, perforations, fault points and logs.
//
// Wells are addressed by their index in the position table or by name (exact bytes, after the
// cut to a record's name field that storing a name makes, CFixedText). The list
// getters answer null for a well the database does not know (index -1 included), for a well
// without such a list and for a grade outside 0..4.
class CWellDataManager {
public:
    CWellDataManager();
    // Empties the process-wide slot if it still names this manager.
    ~CWellDataManager();
    CWellDataManager(const CWellDataManager&) = delete;
    CWellDataManager& operator=(const CWellDataManager&) = delete;

    // Wells.
    CWellPosition* GetWellPosition() { return &m_wellPosition; }
    CWellData* GetWellData(int wellIndex);
    CWellData* GetWellData(const char* wellName);
    // The well's data, created empty when the database holds none. An empty name raises
    // CInvalidArgException.
    CWellData& AddWellData(const char* wellName);
    // Removes the well from the position table together with all its lists and its places in
    // the well groups.
    void DeleteWell(const char* wellName);
    // Empties the whole database: wells, catalogues, curve units and settings.
    void ClearData();

    CWellStratum* GetWellStratum(int grade, int wellIndex);
    CWellStratum* GetWellStratum(int grade, const char* wellName);
    CWellFineStratum* GetWellFineStratum(int grade, int wellIndex);
    CWellFineStratum* GetWellFineStratum(int grade, const char* wellName);
    CWellSandStratum* GetWellSandStratum(int wellIndex);
    CWellSandStratum* GetWellSandStratum(const char* wellName);
    CWellInterStratum* GetWellInterStratum(int wellIndex);
    CWellInterStratum* GetWellInterStratum(const char* wellName);
    CWellShoot* GetWellShoot(int wellIndex);
    CWellShoot* GetWellShoot(const char* wellName);
    CWellFaultPoint* GetWellFaultPoint(int wellIndex);
    CWellFaultPoint* GetWellFaultPoint(const char* wellName);
    CWellLog* GetWellLog(int wellIndex);
    CWellLog* GetWellLog(const char* wellName);
    CInterpreterLog* GetInterpreterLog(const char* wellName);
    // The well's layer table at grade 0 or 1.
    CWellLayer* GetWellLayer(int grade, const char* wellName);

    // Stratum catalogue (grades 0..4). Counts are 0 and look-ups -1 for a grade outside; names
    // and parents of an entry outside the catalogue raise CInvalidArgException.
    CStratumManager* GetStratumManager() { return &m_stratumManager; }
    int GetStratumCount(int grade) const { return m_stratumManager.GetStratumCount(grade); }
    CString GetStratumName(int grade, int index) const
    {
        return m_stratumManager.GetStratumName(grade, index);
    }
    int FindStratum(int grade, const char* name) const { return m_stratumManager.FindStratum(grade, name); }
    CString GetParentNameOfStratum(int grade, int index) const
    {
        return m_stratumManager.GetParentNameOfStratum(grade, index);
    }
    int GetParentIndexOfStratum(int grade, int index) const
    {
        return m_stratumManager.GetParentIndexOfStratum(grade, index);
    }

    // Layer catalogue (grades 0 and 1), same rules.
    CGradeCatalogue* GetLayerCatalogue() { return &m_layerCatalogue; }
    int GetLayerCount(int grade) const { return m_layerCatalogue.GetCount(grade); }
    CString GetLayerName(int grade, int index) const { return m_layerCatalogue.GetName(grade, index); }
    int FindLayer(int grade, const char* name) const { return m_layerCatalogue.Find(grade, name); }
    CLayerLayerManager* GetLayerManager() { return &m_layerManager; }

    // The finest stratum grade in use (-1 until set) and the grade of the sedimentary units (2
    // unless set).
    int GetGradeMax() const { return m_iGradeMax; }
    void SetGradeMax(int grade) { m_iGradeMax = grade; }
    int GetSedimentUnitGrade() const { return m_iSedimentUnitGrade; }
    void SetSedimentUnitGrade(int grade) { m_iSedimentUnitGrade = grade; }

    // 1 asks the host to save the database.
    void SetModifyFlag(int modify) { m_bModify = modify; }
    int GetModifyFlag() const { return m_bModify; }

    // Level text of a stratum grade (first to fifth level), empty outside 0..4; and back, -1
    // for any other text.
    static CString ConvertStratumGradeToStratumType(int grade);
    static int ConvertStratumTypeToStratumGrade(const char* type);

    CWellConnectionManager* GetWellConnectionManager() { return &m_wellConnectionManager; }
    CWellGroupManager* GetWellGroupManager() { return &m_wellGroupManager; }
    CWellLogTypeManager* GetWellLogTypeManager() { return &m_wellLogTypeManager; }

private:
    static constexpr int kDefaultSedimentUnitGrade = 2;

    // Name of the well at that index of the position table, null outside the table.
    const char* WellNameAt(int wellIndex);

    CWellPosition m_wellPosition;
    CStratumManager m_stratumManager;
    CGradeCatalogue m_layerCatalogue{WELL_LAYER_GRADE_COUNT};
    CLayerLayerManager m_layerManager{m_layerCatalogue};
    // Hashed, as a load finds a well's data once for every row that names it.
    std::unordered_map<std::string, std::unique_ptr<CWellData>, WellNameHash, std::equal_to<>> m_wellData;
    CWellConnectionManager m_wellConnectionManager;
    CWellGroupManager m_wellGroupManager{m_wellPosition};
    CWellLogTypeManager m_wellLogTypeManager;
    int m_iGradeMax = -1;
    int m_iSedimentUnitGrade = kDefaultSedimentUnitGrade;
    int m_bModify = 0;
};

// The process-wide database slot: null until the host stores its database. Neither operation
// creates or destroys a database.
CWellDataManager* AfxGetWellDataManager();
void AfxSetWellDataManager(CWellDataManager* manager);
