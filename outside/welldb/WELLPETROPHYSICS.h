#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/WellValues.h"

// Reservoir properties and the interpretation code shared by stratum, fine-stratum and
// sand-stratum records. Unknown values hold WELL_NO_VALUE.
class WELLPETROPHYSICS {
public:
    double GetPore() const { return m_dPore; }
    void SetPore(double value) { m_dPore = value; }
    double GetPenetrability() const { return m_dPenetrability; }
    void SetPenetrability(double value) { m_dPenetrability = value; }
    double GetOilSaturation() const { return m_dOilSaturation; }
    void SetOilSaturation(double value) { m_dOilSaturation = value; }
    double GetWaterSaturation() const { return m_dWaterSaturation; }
    void SetWaterSaturation(double value) { m_dWaterSaturation = value; }
    double GetOriginWaterSaturation() const { return m_dOriginWaterSaturation; }
    void SetOriginWaterSaturation(double value) { m_dOriginWaterSaturation = value; }

    // Interpretation code of the interval (for instance "1" oil, "3" water, "5" oil and water).
    CString GetLog() const { return m_strLog.Get(); }
    void SetLog(const char* text) { m_strLog.Set(text); }

private:
    double m_dPore = WELL_NO_VALUE;
    double m_dPenetrability = WELL_NO_VALUE;
    double m_dOilSaturation = WELL_NO_VALUE;
    double m_dWaterSaturation = WELL_NO_VALUE;
    double m_dOriginWaterSaturation = WELL_NO_VALUE;
    CWellCodeText m_strLog;
};
