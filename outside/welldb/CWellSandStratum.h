#pragma once

#include "framework/CString.h"
#include "welldb/CFixedText.h"
#include "welldb/CWellDataList.h"
#include "welldb/WELLRESERVOIR.h"

// One sand body of a well: the reservoir parts and properties, plus gas saturation and the
// inundation (water-flooding) grade letter.
class WELLSANDSTRATUM : public WELLRESERVOIR {
public:
    double GetGassSaturation() const { return m_dGassSaturation; }
    void SetGassSaturation(double value) { m_dGassSaturation = value; }
    CString GetInundation() const { return m_strInundation.Get(); }
    void SetInundation(const char* grade) { m_strInundation.Set(grade); }

private:
    double m_dGassSaturation = WELL_NO_VALUE;
    CWellCodeText m_strInundation;
};

// A well's sand strata, in depth order as interpreted.
class CWellSandStratum : public CWellRecordList<WELLSANDSTRATUM> {
public:
    using CWellRecordList::GetData;

    // Appends a copy and returns its index.
    int AddData(const WELLSANDSTRATUM& record) { return AppendData(record); }

    // The first record whose part (WELLRESERVOIR::Part: 0 sand stratum, 1 sandstone, 2 valid,
    // 3 net valid) has this top and thickness, each within 0.01 m (tables read from text carry
    // single-precision depths). Null when none matches or for a part number outside 0..3.
    WELLSANDSTRATUM* GetData(double top, double thick, int part);

    // Shallowest top and deepest bottom of all parts of all records; WELL_NO_VALUE when no part
    // is set.
    double GetStartDepth() const;
    double GetStopDepth() const;

    // First and last record inside the interval (by the shallowest top of the record's parts,
    // ends included); 1 when found, else 0 with both indices -1.
    int GetStartAndStopIndex(double top, double bottom, int& start, int& stop) const;
};
