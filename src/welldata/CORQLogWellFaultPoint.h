#pragma once

#include "welldata/CORQLogListView.h"
#include "welldata/CORQLogRecordView.h"
#include "welldb/CWellFaultPoint.h"

// View of one fault point. It only marks which record a caller picked: nothing reads a fault
// point's fields through the library.
class ORQLOGWELLFAULTPOINT : public CORQLogRecordView<WELLFAULTPOINT> {
public:
    void SetWellFaultPoint(WELLFAULTPOINT* wellFaultPoint) { Aim(wellFaultPoint); }
};

// View of a well's fault points.
class CORQLogWellFaultPoint : public CORQLogListView<CWellFaultPoint, ORQLOGWELLFAULTPOINT> {
public:
    void SetWellFaultPoint(CWellFaultPoint* wellFaultPoint) { Aim(wellFaultPoint); }

    int GetDataCount() const { return Count(); }
    // The embedded record view aimed at the record at index; an unaimed view or an index outside
    // the list raises CInvalidArgException.
    ORQLOGWELLFAULTPOINT* GetData(int index) { return RecordAt(index); }
};
