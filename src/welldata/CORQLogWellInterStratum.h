#pragma once

#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogRecordView.h"
#include "welldb/CWellInterStratum.h"

// View of one interlayer record.
class ORQLOGWELLINTERSTRATUM : public CORQLogRecordView<WELLINTERSTRATUM> {
public:
    void SetWellInterStratum(WELLINTERSTRATUM* wellInterStratum) { Aim(wellInterStratum); }

    double GetDepth() const { return Read(&WELLINTERSTRATUM::GetDepth); }
    double GetThick() const { return Read(&WELLINTERSTRATUM::GetThick); }
};

// View of a well's interlayers.
class CORQLogWellInterStratum : public CORQLogListView<CWellInterStratum, ORQLOGWELLINTERSTRATUM> {
public:
    // Spelled so since the first release; callers depend on the name.
    void SetWellInterStartum(CWellInterStratum* wellInterStratum) { Aim(wellInterStratum); }

    int GetDataCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLINTERSTRATUM* GetData(int index) { return RecordAt(index); }

    // First and last interlayer inside the interval; 0 with both -1 when none or while unaimed.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const
    {
        return FindRange(start, stop, top, bottom);
    }
};
