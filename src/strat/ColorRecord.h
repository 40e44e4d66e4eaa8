#pragma once

#include "framework/ColorRef.h"
#include "recordfile/CKVMFile.h"

// Colours are stored as a 4-byte block holding the 32-bit value little-endian, whatever the
// machine's own byte order.
void WriteColorValue(CKVMFile& file, const char* key, COLORREF colour);

// Takes the block of the current value record's element 1: its first bytes (at most 4) replace
// the colour's low bytes, the others stay. Nothing changes when there is no block.
void ReadColorValue(const CKVMFile& file, COLORREF& colour);
