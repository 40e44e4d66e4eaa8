#pragma once

#include <vector>

#include "display/GROUPDATA.h"
#include "framework/CString.h"

// The project's selection state of every well group of the database, kept in GroupData.cfg,
// plus that of the pseudo-group of all wells (its display name, selection, first well, angle
// and well distance, and whether the host works with it). Group membership belongs to the
// database: CheckData brings the entries into line with its groups. Names are matched exactly;
// a look-up by name finds the first entry.
class CGroupData {
public:
    using Iterator = std::vector<GROUPDATA>::iterator;
    using ConstIterator = std::vector<GROUPDATA>::const_iterator;

    CGroupData();

    // Appends a copy; a name already used is not checked.
    void AddWellGroup(const GROUPDATA& group);
    int GetGroupCount() const { return static_cast<int>(m_vectorGroupData.size()); }
    // The entries, to walk and edit in place; valid until entries are added or removed.
    Iterator GetBeginItr() { return m_vectorGroupData.begin(); }
    Iterator GetEndItr() { return m_vectorGroupData.end(); }
    ConstIterator GetBeginItr() const { return m_vectorGroupData.begin(); }
    ConstIterator GetEndItr() const { return m_vectorGroupData.end(); }
    // The entry of that name, or GetEndItr().
    Iterator GetData(CString groupName);
    void DeleteWellGroup(CString groupName);
    // Renames the entry; 1 on success. 0, with nothing changed, when the new name is the
    // all-wells pseudo-group's own name, no entry has the old name or one has the new name.
    int ChangeWellGroupName(CString oldName, CString newName);

    // Forgets the groups and the pseudo-group's selection, first well and use; keeps its name,
    // angle and well distance.
    void Clear();
    // Puts every group's picked wells back at the end of its other wells (in the order picked),
    // forgets its first well and returns its angle to the default; empties the pseudo-group's
    // selection.
    void ClearSelWells();
    // Takes the well out of every group's lists and first well, and out of the pseudo-group's
    // selection (its first well stays).
    void DeleteWellData(CString wellName);

    CString GetGroupNameDefault() const { return m_strGroupNameDefault; }
    void SetGroupNameDefault(CString name) { m_strGroupNameDefault = name; }
    CString GetDefaultFirstName() const { return m_strFirstName; }
    void SetDefaultFirstName(const char* wellName) { m_strFirstName = wellName; }
    float GetDefaultAngle() const { return m_fAngle; }
    void SetDefaultAngle(float angle) { m_fAngle = angle; }
    float GetDefaultDistance() const { return m_fWellDistance; }
    void SetDefaultDistance(float distance) { m_fWellDistance = distance; }
    int GetUsedAllWell() const { return m_bUsedAllWell; }
    void SetUsedAllWell(int used) { m_bUsedAllWell = used; }
    void GetDefaultSelWells(std::vector<CString>& wellNames) const { wellNames = m_vectorSelWells; }
    void SetDefaultSelWells(const std::vector<CString>& wellNames) { m_vectorSelWells = wellNames; }

    // Mirrors the database's groups (the registered database, AfxGetWellDataManager): a new
    // group gets an entry at the end with none of its wells picked, a known one is brought up to
    // date keeping the picks still in it, and entries of groups that are gone are removed.
    // Without a database there is nothing to mirror and the entries stay as they are.
    void CheckData();

    // GroupData.cfg. Reading sets what the file holds and keeps the rest; wells the database no
    // longer lists are left out.
    void SaveConFile() const;
    void ReadConFile();

private:
    // Lists the group's wells afresh, keeping the picks still in the group.
    void UpdateOneGroup(Iterator entry);

    std::vector<GROUPDATA> m_vectorGroupData;
    CString m_strGroupNameDefault;
    std::vector<CString> m_vectorSelWells;
    CString m_strFirstName;
    float m_fAngle = GROUPDATA::kDefaultAngle;
    float m_fWellDistance = GROUPDATA::kDefaultWellDistance;
    int m_bUsedAllWell = 0;
};
