#pragma once

#include "welldb/CWellDataList.h"
#include "welldb/WellValues.h"

// One interlayer (a thin tight streak inside a reservoir): its top depth and thickness.
class WELLINTERSTRATUM {
public:
    double GetDepth() const { return m_dDepth; }
    void SetDepth(double depth) { m_dDepth = depth; }
    double GetThick() const { return m_dThick; }
    void SetThick(double thick) { m_dThick = thick; }

private:
    double m_dDepth = WELL_NO_VALUE;
    double m_dThick = WELL_NO_VALUE;
};

// A well's interlayers, in depth order as interpreted.
class CWellInterStratum : public CWellRecordList<WELLINTERSTRATUM> {
public:
    // Appends a copy and returns its index.
    int AddData(const WELLINTERSTRATUM& record) { return AppendData(record); }

    // First and last interlayer whose depth lies inside the interval (ends included); 1 when
    // found, else 0 with both indices -1.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const;
};
