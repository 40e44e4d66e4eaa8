#pragma once

#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogReservoirView.h"
#include "welldb/CWellSandStratum.h"

// View of one sand-stratum record.
class ORQLOGWELLSANDSTRATUM : public CORQLogReservoirView<WELLSANDSTRATUM> {
public:
    void SetWellSandStratum(WELLSANDSTRATUM* wellSandStratum) { Aim(wellSandStratum); }
};

// View of a well's sand strata.
class CORQLogWellSandStratum : public CORQLogListView<CWellSandStratum, ORQLOGWELLSANDSTRATUM> {
public:
    void SetWellSandStratum(CWellSandStratum* wellSandStratum) { Aim(wellSandStratum); }

    int GetSandCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLSANDSTRATUM* GetData(int index) { return RecordAt(index); }

    // First and last sand stratum inside the interval; 0 with both -1 when none or while unaimed.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
    {
        return FindRange(start, stop, top, bottom);
    }
};
