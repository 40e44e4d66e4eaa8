#pragma once

#include "framework/CString.h"

class CKVMFile;

// One well's entry of the DQTT perforation sheet: free texts the sheet prints as they are.
struct SHOOTPAR_DQTT {
    CString m_strWellName;
    CString m_strType;
    CString m_strModel1;
    CString m_strModel2;
    CString m_strModel3;
    CString m_strProtect;
    CString m_strPress1;
    CString m_strPress2;
    CString m_strHeight;
    CString m_strOilGas;

    // One nested object: begin record, the ten texts, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record; a text the object lacks keeps its value.
    void ReadConFile(CKVMFile& file);
};
