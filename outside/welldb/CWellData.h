#pragma once

#include <array>
#include <memory>

#include "framework/CString.h"
#include "welldb/CInterpreterLog.h"
#include "welldb/CWellFaultPoint.h"
#include "welldb/CWellFineStratum.h"
#include "welldb/CWellInterStratum.h"
#include "welldb/CWellLayer.h"
#include "welldb/CWellLog.h"
#include "welldb/CWellSandStratum.h"
#include "welldb/CWellShoot.h"
#include "welldb/CWellStratum.h"
#include "welldb/WellValues.h"

class CStratumManager;

// Everything the database holds for one well besides its position. A well has a list only once
// it was created; the getters answer null until then (and for a grade outside 0..4), the
// Create operations make the list unless it exists and return it.
class CWellData {
public:
    CWellData(const char* wellName, const CStratumManager& stratumManager);
    CWellData(const CWellData&) = delete;
    CWellData& operator=(const CWellData&) = delete;

    CString GetWellName() const { return m_strWellName; }
    const CStratumManager& GetStratumManager() const { return m_stratumManager; }

    CWellStratum* GetWellStratum(int grade);
    const CWellStratum* GetWellStratum(int grade) const;
    CWellFineStratum* GetWellFineStratum(int grade);
    CWellSandStratum* GetWellSandStratum() { return m_sandStratum.get(); }
    const CWellSandStratum* GetWellSandStratum() const { return m_sandStratum.get(); }
    CWellInterStratum* GetWellInterStratum() { return m_interStratum.get(); }
    const CWellInterStratum* GetWellInterStratum() const { return m_interStratum.get(); }
    CWellShoot* GetWellShoot() { return m_shoot.get(); }
    CWellFaultPoint* GetWellFaultPoint() { return m_faultPoint.get(); }
    CWellLog* GetWellLog() { return m_log.get(); }
    CInterpreterLog* GetInterpreterLog() { return m_interpreterLog.get(); }
    // Null for a grade outside 0 and 1.
    CWellLayer* GetWellLayer(int grade);

    // A grade outside 0..4 raises CInvalidArgException.
    CWellStratum& CreateWellStratum(int grade);
    CWellFineStratum& CreateWellFineStratum(int grade);
    CWellSandStratum& CreateWellSandStratum();
    CWellInterStratum& CreateWellInterStratum();
    CWellShoot& CreateWellShoot();
    CWellFaultPoint& CreateWellFaultPoint();
    CWellLog& CreateWellLog();
    CInterpreterLog& CreateInterpreterLog();
    // A layer table with at least layerCount records; a grade outside 0 and 1 raises
    // CInvalidArgException.
    CWellLayer& CreateWellLayer(int grade, int layerCount);

private:
    CString m_strWellName;
    const CStratumManager& m_stratumManager;
    std::array<std::unique_ptr<CWellStratum>, WELL_GRADE_COUNT> m_stratum;
    std::array<std::unique_ptr<CWellFineStratum>, WELL_GRADE_COUNT> m_fineStratum;
    std::unique_ptr<CWellSandStratum> m_sandStratum;
    std::unique_ptr<CWellInterStratum> m_interStratum;
    std::unique_ptr<CWellShoot> m_shoot;
    std::unique_ptr<CWellFaultPoint> m_faultPoint;
    std::unique_ptr<CWellLog> m_log;
    std::unique_ptr<CInterpreterLog> m_interpreterLog;
    std::array<std::unique_ptr<CWellLayer>, WELL_LAYER_GRADE_COUNT> m_layer;
};
