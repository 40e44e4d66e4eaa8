#pragma once

#include "recordfile/CKVMFile.h"
#include "welldb/CFixedText.h"

// A depth with a short type text, ordered by depth.
struct DEPTHPOINT {
    double m_dDepth = 0.0;
    // Longer text is cut at a whole GBK character.
    CFixedText<32> m_strType;

    bool operator<(const DEPTHPOINT& other) const { return m_dDepth < other.m_dDepth; }

    // One nested object: begin record, depth, type, end record.
    void SaveConFile(CKVMFile& file) const;
    // Reads value records up to the object's end record.
    void ReadConFile(CKVMFile& file);
};
