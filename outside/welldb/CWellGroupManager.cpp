#include "welldb/CWellGroupManager.h"

#include <algorithm>

namespace {

auto NamedGroup(const char* groupName)
{
    return [groupName](const std::unique_ptr<CWellGroup>& group) {
        return groupName != nullptr && group->GetGroupName() == groupName;
    };
}

}  // namespace

CWellGroup* CWellGroupManager::GetWellGroup(int index)
{
    if (index < 0 || index >= GetGroupCount()) return nullptr;
    return m_groups[static_cast<std::size_t>(index)].get();
}

CWellGroup* CWellGroupManager::GetWellGroup(const char* groupName)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), NamedGroup(groupName));
    return found == m_groups.end() ? nullptr : found->get();
}

CWellGroup& CWellGroupManager::AddWellGroup(const char* groupName)
{
    if (CWellGroup* known = GetWellGroup(groupName)) return *known;
    return *m_groups.emplace_back(std::make_unique<CWellGroup>(groupName, m_positions));
}

void CWellGroupManager::DeleteWellGroup(const char* groupName)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), NamedGroup(groupName));
    if (found != m_groups.end()) m_groups.erase(found);
}

void CWellGroupManager::ForgetWell(int wellIndex)
{
    for (const auto& group : m_groups) group->ForgetWell(wellIndex);
}
