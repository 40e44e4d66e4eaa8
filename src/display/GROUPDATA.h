#pragma once

#include <vector>

#include "framework/CString.h"
#include "recordfile/CKVMFile.h"

// The project's selection state of one well group of the database: the group's wells not
// picked (in the group's order) and those picked (in the order picked), the group's first well,
// and the angle and well distance the host draws the group with.
struct GROUPDATA {
    std::vector<CString> m_vectorOneGroup;
    std::vector<CString> m_vectorOneGroupSel;
    CString m_strGroupName;
    CString m_strFirstName;
    float m_fAngle = kDefaultAngle;
    float m_fWellDistance = kDefaultWellDistance;

    static constexpr float kDefaultAngle = 150.0F;
    static constexpr float kDefaultWellDistance = 200.0F;

    // 1 when the well is among the wells not picked, else 0.
    int IsInGroup(CString wellName) const;
    // Entries are the same group when their names are (exact bytes).
    int operator==(const GROUPDATA& other) const { return m_strGroupName == other.m_strGroupName ? 1 : 0; }

    // One nested object. The group's name goes in twice (before and after the parameters);
    // reading takes either.
    void SaveConFile(CKVMFile& file) const;
    // Reads up to the object's end record. Each well list is replaced by the known wells the
    // file gives for it (the registered root's database decides), even by none.
    void ReadConFile(CKVMFile& file);
};
