/*
 * Keeps the auditing records as owned pointers in a vector, so a record's address survives later
 * appends and erasures of other records. Lookups are linear by exact well name and take the first
 * match, which GetWellAuditing reuses or creates and DeleteWellData removes.
 */
#include "perforation/CWellAuditingManager.h"

#include <algorithm>

CWellAuditingManager::~CWellAuditingManager() = default;

int CWellAuditingManager::FindData(const char* wellName) const
{
    const auto found = std::find_if(m_DataArray.begin(), m_DataArray.end(), [wellName](const auto& record) {
        return record->m_strWellName == wellName;
    });
    return found == m_DataArray.end() ? -1 : static_cast<int>(found - m_DataArray.begin());
}

WELLAUDITING* CWellAuditingManager::GetWellAuditing(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) return m_DataArray[static_cast<std::size_t>(index)].get();
    auto& record = m_DataArray.emplace_back(std::make_unique<WELLAUDITING>());
    record->m_strWellName = wellName;
    return record.get();
}

void CWellAuditingManager::Clear()
{
    m_DataArray.clear();
    // Releases the vector's spare capacity as well, not only its records.
    m_DataArray.shrink_to_fit();
    Initialize();
}

void CWellAuditingManager::DeleteWellData(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) m_DataArray.erase(m_DataArray.begin() + index);
}
