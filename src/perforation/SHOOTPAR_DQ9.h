#pragma once

#include "framework/CString.h"

class CKVMFile;

// One well's entry of the DQ9 perforation sheet. Every value but the monitoring flag is free
// text the sheet prints as it is; the well name identifies the entry.
struct SHOOTPAR_DQ9 {
    CString strWellName;
    CString strType;
    CString strWeb;
    CString strMode;
    CString strQuality;
    CString strLiquid;
    CString strOil;
    CString strDepth;
    int bInspect = 0;
    CString strRequest;
    CString strReMark;

    // Entries are the same well when their names are (exact bytes).
    bool operator==(const SHOOTPAR_DQ9& other) const { return strWellName == other.strWellName; }
    // 1 when this entry's well name sorts before the other's (byte order), else 0.
    int IsWellNameSmall(const SHOOTPAR_DQ9& other) const { return strWellName < other.strWellName ? 1 : 0; }

    // One nested object: begin record, the eleven fields, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record; a field the object lacks keeps its value.
    void ReadConFile(CKVMFile& file);
};
