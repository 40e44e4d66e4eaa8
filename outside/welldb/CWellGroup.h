#pragma once

#include "framework/CString.h"
#include "welldb/CWellDataList.h"

class CWellPosition;

// One well of a group: the well's index in the database's position table.
struct WELLGROUP {
    int m_iWellIndex = -1;
};

// A named group of wells (for cross-sections), in the order the geologist put them. Members are
// positions in the well table, so a group always names wells the database knows; the database
// drops a deleted well from every group and moves the later indexes up.
class CWellGroup : public CWellRecordList<WELLGROUP> {
public:
    CWellGroup(const char* groupName, const CWellPosition& positions);

    CString GetGroupName() const { return m_strGroupName; }
    void SetGroupName(const char* groupName) { m_strGroupName = groupName; }
    int GetWellCount() const { return GetDataCount(); }
    // Name of the group's i-th well; an index outside the group raises CInvalidArgException.
    CString GetWellName(int index) const;

    // Appends the well of that name; -1, with nothing added, for a well the position table
    // does not know. A well may appear only once: adding it again returns its place.
    int AddWell(const char* wellName);
    // The position table is about to lose the well at that index.
    void ForgetWell(int wellIndex);

private:
    CString m_strGroupName;
    const CWellPosition& m_positions;
};
