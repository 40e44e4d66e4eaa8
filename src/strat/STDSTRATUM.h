#pragma once

#include "framework/CString.h"
#include "framework/ColorRef.h"
#include "recordfile/CKVMFile.h"

// One stratum of a well's standard division: its name, the curve shown with it, its colour,
// top and thickness (the stratum spans top to top + thickness), a distance value the host
// keeps with it, and its identifier within the well.
struct STDSTRATUM {
    CString m_strStratumName;
    CString m_strCurveType = "RMN";
    COLORREF m_Color = RGB(255, 0, 0);
    double m_dTopDepth = 3.4028234663852886e38;
    double m_dThick = 3.4028234663852886e38;
    double m_dDistance = 200.0;
    int m_iStratumID = 0;

    // 1 when this stratum lies above the other by more than 0.1: tops closer than that sort as
    // equal, so picks a few centimetres apart keep the order they were given.
    int operator<(const STDSTRATUM& other) const;

    // One nested object: begin record, the fields in table order, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads value records up to the object's end record; fields the object lacks keep their
    // values.
    void ReadConFile(CKVMFile& file);
};
