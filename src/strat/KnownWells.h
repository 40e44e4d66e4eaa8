#pragma once

#include <vector>

#include "framework/CString.h"
#include "recordfile/CKVMFile.h"

class CORQLogDataManager;
class CWellPosition;

// The wells a settings reader keeps: those the root's well database still lists. A root
// without a database (or no root at all) gives nothing to check names against, so every name
// counts as known: the entries are read as they are, and a following save loses nothing.
class KnownWells {
public:
    explicit KnownWells(const CORQLogDataManager* root);

    bool Contains(const char* wellName) const;

    // Reads the name list of the current value record (count in element 1, names from element
    // 2 on) and appends the known names. Returns the count the record claims, 0 when it has
    // none; a list that ends before its count ends the reading there.
    int AppendKnownNames(const CKVMFile& file, std::vector<CString>& names) const;

    // The same, replacing the list's contents; a record whose count is 0 keeps the list as it is.
    void ReplaceWithKnownNames(const CKVMFile& file, std::vector<CString>& names) const;

private:
    const CWellPosition* m_pPositions = nullptr;
};

// The name-list record AppendKnownNames reads: the key, the count n, then the n names.
void WriteWellNames(CKVMFile& file, const char* key, const std::vector<CString>& names);
