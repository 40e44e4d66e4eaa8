#pragma once

#include <memory>
#include <vector>

#include "welldb/CWellGroup.h"

class CWellPosition;

// The database's well groups, in the order they were made. Group names are matched exactly;
// a look-up by name finds the first group of that name.
class CWellGroupManager {
public:
    explicit CWellGroupManager(const CWellPosition& positions) : m_positions(positions) {}
    CWellGroupManager(const CWellGroupManager&) = delete;
    CWellGroupManager& operator=(const CWellGroupManager&) = delete;

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // Null outside 0..count-1, or for a name no group has.
    CWellGroup* GetWellGroup(int index);
    CWellGroup* GetWellGroup(const char* groupName);

    // The group of that name, made empty at the end when there is none.
    CWellGroup& AddWellGroup(const char* groupName);
    // Removes the first group of that name; nothing when absent.
    void DeleteWellGroup(const char* groupName);
    void ClearData() { m_groups.clear(); }

    // The position table is about to lose the well at that index.
    void ForgetWell(int wellIndex);

private:
    const CWellPosition& m_positions;
    // Groups are handed out by pointer: each lives at one address until it is deleted.
    std::vector<std::unique_ptr<CWellGroup>> m_groups;
};
