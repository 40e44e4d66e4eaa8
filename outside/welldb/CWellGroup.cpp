#include "welldb/CWellGroup.h"

#include <algorithm>

#include "welldb/CWellPosition.h"

CWellGroup::CWellGroup(const char* groupName, const CWellPosition& positions)
    : m_strGroupName(groupName), m_positions(positions)
{
}

CString CWellGroup::GetWellName(int index) const { return m_positions.GetName(GetData(index)->m_iWellIndex); }

int CWellGroup::AddWell(const char* wellName)
{
    const int wellIndex = m_positions.FindData(wellName);
    if (wellIndex < 0) return -1;
    const auto known = std::find_if(m_records.begin(), m_records.end(), [wellIndex](const WELLGROUP& item) {
        return item.m_iWellIndex == wellIndex;
    });
    if (known != m_records.end()) return static_cast<int>(known - m_records.begin());
    return AppendData(WELLGROUP{wellIndex});
}

void CWellGroup::ForgetWell(int wellIndex)
{
    std::erase_if(m_records, [wellIndex](const WELLGROUP& item) { return item.m_iWellIndex == wellIndex; });
    for (WELLGROUP& item : m_records) {
        if (item.m_iWellIndex > wellIndex) --item.m_iWellIndex;
    }
}
