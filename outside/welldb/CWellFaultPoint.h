#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/WellValues.h"

// A fault cut in a well: the depth where the well crosses it and the fault's name.
class WELLFAULTPOINT {
public:
    double GetDepth() const { return m_dDepth; }
    void SetDepth(double depth) { m_dDepth = depth; }
    CString GetFaultName() const { return m_strFaultName.Get(); }
    void SetFaultName(const char* name) { m_strFaultName.Set(name); }

private:
    double m_dDepth = WELL_NO_VALUE;
    CWellNameText m_strFaultName;
};

// A well's fault points.
class CWellFaultPoint : public CWellRecordList<WELLFAULTPOINT> {
public:
    // Appends a copy and returns its index.
    int AddData(const WELLFAULTPOINT& record) { return AppendData(record); }
};
