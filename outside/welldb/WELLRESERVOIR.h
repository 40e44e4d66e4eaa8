#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/WELLPETROPHYSICS.h"
#include "welldb/WellValues.h"

// The interpreted reservoir parts of one interval, shared by fine strata and sand strata: four
// nested parts, each a top depth and a thickness (sand stratum, sandstone, valid, net valid),
// the properties and the valid type. A part that was not interpreted keeps WELL_NO_VALUE.
class WELLRESERVOIR : public WELLPETROPHYSICS {
public:
    // The parts, in the order the interpretation nests them.
    enum Part { SandStratumPart = 0, SandPart = 1, ValidPart = 2, NetValidPart = 3 };
    static constexpr int kPartCount = 4;

    double GetSandStratumTopDepth() const { return PartTop(SandStratumPart); }
    void SetSandStratumTopDepth(double depth) { m_dTop[SandStratumPart] = depth; }
    double GetSandStratumThick() const { return PartThick(SandStratumPart); }
    void SetSandStratumThick(double thick) { m_dThick[SandStratumPart] = thick; }
    double GetSandStratumBottomDepth() const { return PartBottom(SandStratumPart); }

    double GetSandTopDepth() const { return PartTop(SandPart); }
    void SetSandTopDepth(double depth) { m_dTop[SandPart] = depth; }
    double GetSandThick() const { return PartThick(SandPart); }
    void SetSandThick(double thick) { m_dThick[SandPart] = thick; }

    double GetValidTopDepth() const { return PartTop(ValidPart); }
    void SetValidTopDepth(double depth) { m_dTop[ValidPart] = depth; }
    double GetValidThick() const { return PartThick(ValidPart); }
    void SetValidThick(double thick) { m_dThick[ValidPart] = thick; }

    double GetNetValidTopDepth() const { return PartTop(NetValidPart); }
    void SetNetValidTopDepth(double depth) { m_dTop[NetValidPart] = depth; }
    double GetNetValidThick() const { return PartThick(NetValidPart); }
    void SetNetValidThick(double thick) { m_dThick[NetValidPart] = thick; }

    CString GetValidType() const { return m_strValidType.Get(); }
    void SetValidType(const char* text) { m_strValidType.Set(text); }

    // A part by number (Part); a number outside 0..3 raises CInvalidArgException.
    double PartTop(int part) const;
    double PartThick(int part) const;
    double PartBottom(int part) const;  // WELL_NO_VALUE unless top and thickness are known

    // Shallowest top and deepest bottom over the parts that are set; WELL_NO_VALUE when none is.
    double GetExtentTopDepth() const;
    double GetExtentBottomDepth() const;

private:
    double m_dTop[kPartCount] = {WELL_NO_VALUE, WELL_NO_VALUE, WELL_NO_VALUE, WELL_NO_VALUE};
    double m_dThick[kPartCount] = {WELL_NO_VALUE, WELL_NO_VALUE, WELL_NO_VALUE, WELL_NO_VALUE};
    CWellCodeText m_strValidType;
};
