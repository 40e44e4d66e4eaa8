#include "welldb/CWellPosition.h"

#include <algorithm>

int CWellPosition::AddData(const WELLPOSITION& record)
{
    if (record.m_strName.IsEmpty()) return -1;
    const int index = FindData(record.m_strName.c_str());
    if (index < 0) return AppendData(record);
    m_records[static_cast<std::size_t>(index)] = record;
    return index;
}

void CWellPosition::DeleteData(const char* wellName)
{
    const int index = FindData(wellName);
    if (index >= 0) m_records.erase(m_records.begin() + index);
}

int CWellPosition::FindData(const char* wellName) const
{
    const auto found =
        std::find_if(m_records.begin(), m_records.end(),
                     [wellName](const WELLPOSITION& record) { return record.m_strName == wellName; });
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

WELLPOSITION* CWellPosition::GetData(const char* wellName)
{
    const int index = FindData(wellName);
    return index < 0 ? nullptr : &m_records[static_cast<std::size_t>(index)];
}
