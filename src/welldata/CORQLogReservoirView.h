#pragma once

#include "framework/CString.h"
#include "welldata/CORQLogRecordView.h"

// What the fine-stratum and sand-stratum record views share: the four parts of an interpreted
// interval (sand stratum, sandstone, valid, net valid), each a top and a thickness, the five
// reservoir properties and the interpretation texts.
template <class RECORD>
class CORQLogReservoirView : public CORQLogRecordView<RECORD> {
public:
    double GetSandStratumTopDepth() const { return Read(&RECORD::GetSandStratumTopDepth); }
    double GetSandStratumThick() const { return Read(&RECORD::GetSandStratumThick); }
    double GetSandTopDepth() const { return Read(&RECORD::GetSandTopDepth); }
    double GetSandThick() const { return Read(&RECORD::GetSandThick); }
    double GetValidTopDepth() const { return Read(&RECORD::GetValidTopDepth); }
    double GetValidThick() const { return Read(&RECORD::GetValidThick); }
    double GetNetValidTopDepth() const { return Read(&RECORD::GetNetValidTopDepth); }
    double GetNetValidThick() const { return Read(&RECORD::GetNetValidThick); }

    double GetPore() const { return Read(&RECORD::GetPore); }
    void SetPore(double value) { Write(&RECORD::SetPore, value); }
    double GetPenetrability() const { return Read(&RECORD::GetPenetrability); }
    void SetPenetrability(double value) { Write(&RECORD::SetPenetrability, value); }
    double GetOilSaturation() const { return Read(&RECORD::GetOilSaturation); }
    void SetOilSaturation(double value) { Write(&RECORD::SetOilSaturation, value); }
    double GetWaterSaturation() const { return Read(&RECORD::GetWaterSaturation); }
    void SetWaterSaturation(double value) { Write(&RECORD::SetWaterSaturation, value); }
    double GetOriginWaterSaturation() const { return Read(&RECORD::GetOriginWaterSaturation); }
    void SetOriginWaterSaturation(double value) { Write(&RECORD::SetOriginWaterSaturation, value); }

    CString GetLog() const { return Read(&RECORD::GetLog); }
    void SetLog(const char* text) { Write(&RECORD::SetLog, text); }
    CString GetValidType() const { return Read(&RECORD::GetValidType); }
    void SetValidType(const char* text) { Write(&RECORD::SetValidType, text); }

protected:
    using Base = CORQLogRecordView<RECORD>;
    using Base::Read;
    using Base::Write;

    CORQLogReservoirView() = default;
    ~CORQLogReservoirView() = default;
    CORQLogReservoirView(const CORQLogReservoirView&) = default;
    CORQLogReservoirView& operator=(const CORQLogReservoirView&) = default;
};
