#pragma once

#include "framework/CString.h"
#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogRecordView.h"
#include "welldb/CWellStratum.h"

// View of one stratum record of a well at one grade.
class ORQLOGWELLSTRATUM : public CORQLogRecordView<WELLSTRATUM> {
public:
    void SetWellStratum(WELLSTRATUM* wellStratum) { Aim(wellStratum); }

    double GetTopDepth() const { return Read(&WELLSTRATUM::GetTopDepth); }
    // Stores only depths greater than 1 m.
    void SetTopDepth(double depth) { WriteTopDepth(depth); }
    double GetThick() const { return Read(&WELLSTRATUM::GetThick); }
    void SetThick(double thick) { Write(&WELLSTRATUM::SetThick, thick); }
    double GetBottomDepth() const { return Read(&WELLSTRATUM::GetBottomDepth); }
    double GetTotalSandStratumThick() const { return Read(&WELLSTRATUM::GetTotalSandStratumThick); }
    double GetTotalSandThick() const { return Read(&WELLSTRATUM::GetTotalSandThick); }
    double GetTotalNetValidThick() const { return Read(&WELLSTRATUM::GetTotalNetValidThick); }

    double GetPore() const { return Read(&WELLSTRATUM::GetPore); }
    double GetPenetrability() const { return Read(&WELLSTRATUM::GetPenetrability); }
    double GetOilSaturation() const { return Read(&WELLSTRATUM::GetOilSaturation); }
    double GetWaterSaturation() const { return Read(&WELLSTRATUM::GetWaterSaturation); }

    CString GetName() const { return Read(&WELLSTRATUM::GetName); }
    int GetIndex() const { return Read(&WELLSTRATUM::GetIndex); }
    CString GetLog() const { return Read(&WELLSTRATUM::GetLog); }
    CString GetFaciesType() const { return Read(&WELLSTRATUM::GetFaciesType); }
    void SetFaciesType(const char* text) { Write(&WELLSTRATUM::SetFaciesType, text); }
};

// View of a well's strata at one grade.
class CORQLogWellStratum : public CORQLogListView<CWellStratum, ORQLOGWELLSTRATUM> {
public:
    void SetWellStratum(CWellStratum* wellStratum) { Aim(wellStratum); }

    int GetStratumCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLSTRATUM* GetData(int index) { return RecordAt(index); }
    // The embedded record view aimed at the stratum of that name; never null. When the list has
    // no such stratum, or this view is unaimed, the record view is aimed at nothing (IsAimed()
    // tells), so a caller that reads it without asking gets 0 and empty text, not a crash.
    ORQLOGWELLSTRATUM* GetDataByName(const char* name);

    // Top of the first and bottom of the last stratum; 0 when unaimed or empty.
    double GetStratumTopDepth() const;
    double GetStratumBottomDepth() const;

    // First and last stratum whose top lies inside the interval; 0 with both -1 when none.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
    {
        return FindRange(start, stop, top, bottom);
    }

    // Forwarded to the list; nothing happens while unaimed.
    void ClearData();
    void BuildFromChildStratum();
    void CheckStratumData();
    void SetDataModify();

    // Sets each stratum's thickness so that it reaches the next deeper top when the two differ
    // by more than 0.001 m, then marks the list modified. Nothing happens while unaimed.
    void CheckStratumThick();
    // Rounds every set top to 0.1 m first, then does what CheckStratumThick does.
    void CheckStratumTopDepth();
};
