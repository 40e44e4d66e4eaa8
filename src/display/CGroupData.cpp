#include "display/CGroupData.h"

#include <algorithm>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFile.h"
#include "framework/CStringArray.h"
#include "strat/KnownWells.h"
#include "utility/TextFields.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr const char* kFileName = "GroupData.cfg";
// The pseudo-group's usual name: no group may take it, even while the pseudo-group goes by
// another one.
constexpr const char* kAllWellsName = "所有井";

void EraseFirst(std::vector<CString>& names, const CString& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) names.erase(found);
}

std::vector<CString> WellsOf(const CWellGroup& group)
{
    std::vector<CString> names;
    names.reserve(static_cast<std::size_t>(group.GetWellCount()));
    for (int i = 0; i < group.GetWellCount(); ++i) names.push_back(group.GetWellName(i));
    return names;
}

}  // namespace

CGroupData::CGroupData() : m_strGroupNameDefault(kAllWellsName) {}

void CGroupData::AddWellGroup(const GROUPDATA& group) { m_vectorGroupData.push_back(group); }

CGroupData::Iterator CGroupData::GetData(CString groupName)
{
    return std::find_if(m_vectorGroupData.begin(), m_vectorGroupData.end(),
                        [&groupName](const GROUPDATA& group) { return group.m_strGroupName == groupName; });
}

void CGroupData::DeleteWellGroup(CString groupName)
{
    const Iterator found = GetData(groupName);
    if (found != GetEndItr()) m_vectorGroupData.erase(found);
}

int CGroupData::ChangeWellGroupName(CString oldName, CString newName)
{
    if (newName == kAllWellsName) return 0;
    const Iterator renamed = GetData(oldName);
    if (renamed == GetEndItr() || GetData(newName) != GetEndItr()) return 0;
    renamed->m_strGroupName = newName;
    return 1;
}

void CGroupData::Clear()
{
    m_vectorGroupData.clear();
    m_vectorSelWells.clear();
    m_strFirstName.Empty();
    m_bUsedAllWell = 0;
}

void CGroupData::ClearSelWells()
{
    m_vectorSelWells.clear();
    for (GROUPDATA& group : m_vectorGroupData) {
        group.m_vectorOneGroup.insert(group.m_vectorOneGroup.end(), group.m_vectorOneGroupSel.begin(),
                                      group.m_vectorOneGroupSel.end());
        group.m_vectorOneGroupSel.clear();
        group.m_strFirstName.Empty();
        group.m_fAngle = GROUPDATA::kDefaultAngle;
    }
}

void CGroupData::DeleteWellData(CString wellName)
{
    for (GROUPDATA& group : m_vectorGroupData) {
        EraseFirst(group.m_vectorOneGroup, wellName);
        EraseFirst(group.m_vectorOneGroupSel, wellName);
        if (group.m_strFirstName == wellName) group.m_strFirstName.Empty();
    }
    EraseFirst(m_vectorSelWells, wellName);
}

void CGroupData::CheckData()
{
    CWellDataManager* database = AfxGetWellDataManager();
    if (database == nullptr) return;
    CWellGroupManager& groups = *database->GetWellGroupManager();
    CStringArray seen;
    for (int i = 0; i < groups.GetGroupCount(); ++i) {
        const CWellGroup& group = *groups.GetWellGroup(i);
        const CString groupName = group.GetGroupName();
        seen.Add(groupName);
        const Iterator entry = GetData(groupName);
        if (entry != GetEndItr()) {
            UpdateOneGroup(entry);
            continue;
        }
        GROUPDATA& added = m_vectorGroupData.emplace_back();
        added.m_strGroupName = groupName;
        added.m_vectorOneGroup = WellsOf(group);
    }
    std::erase_if(m_vectorGroupData, [&seen](const GROUPDATA& entry) {
        return AfxFindStringInArray(seen, entry.m_strGroupName) < 0;
    });
}

void CGroupData::UpdateOneGroup(Iterator entry)
{
    const CWellGroup* group =
        AfxGetWellDataManager()->GetWellGroupManager()->GetWellGroup(entry->m_strGroupName);
    entry->m_vectorOneGroup = group != nullptr ? WellsOf(*group) : std::vector<CString>();
    std::vector<CString>& picked = entry->m_vectorOneGroupSel;
    std::erase_if(picked, [&entry](const CString& wellName) {
        std::vector<CString>& others = entry->m_vectorOneGroup;
        const auto found = std::find(others.begin(), others.end(), wellName);
        if (found == others.end()) return true;
        others.erase(found);
        return false;
    });
}

void CGroupData::SaveConFile() const
{
    settings::WriteFile(kFileName, nullptr, [this](CKVMFile& file) {
        settings::WriteValue(file, "m_strGroupNameDefault", m_strGroupNameDefault.GetString());
        settings::WriteValue(file, "m_strFirstName", m_strFirstName.GetString());
        settings::WriteValue(file, "m_fAngle", m_fAngle);
        settings::WriteValue(file, "m_fWellDistance", m_fWellDistance);
        settings::WriteValue(file, "m_bUsedAllWell", m_bUsedAllWell);
        WriteWellNames(file, "m_vectorSelWells", m_vectorSelWells);
        settings::WriteValue(file, "m_vectorGroupData", GetGroupCount());
        for (const GROUPDATA& group : m_vectorGroupData) group.SaveConFile(file);
    });
}

void CGroupData::ReadConFile()
{
    const KnownWells knownWells(AfxGetORQLogDataManager());
    settings::ReadFile(kFileName, [this, &knownWells](CKVMFile& file, const CString& key) {
        if (key == "m_strGroupNameDefault") {
            file.GetRecordElement(1, m_strGroupNameDefault);
        } else if (key == "m_strFirstName") {
            file.GetRecordElement(1, m_strFirstName);
        } else if (key == "m_fAngle") {
            file.GetRecordElement(1, m_fAngle);
        } else if (key == "m_fWellDistance") {
            file.GetRecordElement(1, m_fWellDistance);
        } else if (key == "m_bUsedAllWell") {
            file.GetRecordElement(1, m_bUsedAllWell);
        } else if (key == "m_vectorSelWells") {
            knownWells.ReplaceWithKnownNames(file, m_vectorSelWells);
        } else if (key == "m_vectorGroupData") {
            int count = 0;
            file.GetRecordElement(1, count);
            if (count == 0) return true;
            m_vectorGroupData.clear();
            settings::ReadObjectList(file, count, [this](CKVMFile& objectFile) {
                m_vectorGroupData.emplace_back().ReadConFile(objectFile);
            });
        }
        return true;
    });
}
