#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/WellValues.h"

// One perforated (or tested) interval of a well: top depth, thickness, the kind of perforation,
// the shot density and the name of the stratum it lies in at each grade.
class WELLSHOOT {
public:
    double GetTopDepth() const { return m_dTopDepth; }
    void SetTopDepth(double depth) { m_dTopDepth = depth; }
    double GetThick() const { return m_dThick; }
    void SetThick(double thick) { m_dThick = thick; }
    // WELL_NO_VALUE unless top and thickness are known.
    double GetBottomDepth() const { return WellBottomDepth(m_dTopDepth, m_dThick); }

    CString GetType() const { return m_strType.Get(); }
    void SetType(const char* type) { m_strType.Set(type); }
    double GetDensity() const { return m_dDensity; }
    void SetDensity(double density) { m_dDensity = density; }

    // Stratum name at a grade; empty when unknown or for a grade outside 0..4 (where setting
    // does nothing).
    CString GetStratum(int grade) const;
    void SetStratum(int grade, const char* name);

private:
    double m_dTopDepth = WELL_NO_VALUE;
    double m_dThick = WELL_NO_VALUE;
    CWellShootTypeText m_strType;
    double m_dDensity = WELL_NO_VALUE;
    CWellNameText m_strStratum[WELL_GRADE_COUNT];
};

// A well's perforations.
class CWellShoot : public CWellRecordList<WELLSHOOT> {
public:
    // Appends a copy and returns its index.
    int AddData(const WELLSHOOT& record) { return AppendData(record); }
    // Orders the perforations by top depth, shallowest first; equal tops keep their order and
    // records without a top go last.
    void SortData();
};
