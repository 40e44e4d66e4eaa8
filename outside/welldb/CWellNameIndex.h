#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "welldb/WellNameHash.h"

// Where each name of a list stands, found in constant time. Names are kept as a record's name
// field keeps them (cut at a whole GBK character, CWellNameText), and looked up after the same
// cut, so a name always finds the entry that storing it made and two names equal after cutting
// are one name. The owner keeps the index in step with its list.
class CWellNameIndex {
public:
    // Index of the name, -1 when absent or null.
    int Find(const char* name) const;
    // Lists a name at an index; a name already listed moves there.
    void Add(const char* name, int index);
    // Forgets the name at that index; the names after it move up one place, as the list's
    // records do when one is erased.
    void RemoveAt(const char* name, int index);
    void Clear() { m_indices.clear(); }

private:
    std::unordered_map<std::string, int, WellNameHash, std::equal_to<>> m_indices;
};
