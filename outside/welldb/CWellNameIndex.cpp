#include "welldb/CWellNameIndex.h"

#include "welldb/CFixedText.h"

int CWellNameIndex::Find(const char* name) const
{
    if (name == nullptr) return -1;
    const auto found = m_indices.find(CWellNameText::Kept(name));
    return found == m_indices.end() ? -1 : found->second;
}

void CWellNameIndex::Add(const char* name, int index)
{
    m_indices.insert_or_assign(std::string(CWellNameText::Kept(name)), index);
}

void CWellNameIndex::RemoveAt(const char* name, int index)
{
    const auto found = m_indices.find(CWellNameText::Kept(name));
    if (found == m_indices.end() || found->second != index) return;
    m_indices.erase(found);
    for (auto& entry : m_indices) {
        if (entry.second > index) --entry.second;
    }
}
