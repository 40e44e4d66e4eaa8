#include "welldb/CWellPosition.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> g_lastNameStamp{0};
}  // namespace

void CWellPosition::RenewNameStamp() { m_nameStamp = ++g_lastNameStamp; }

void CWellPosition::ClearData()
{
    CWellRecordList::ClearData();
    m_nameIndex.Clear();
    RenewNameStamp();
}

int CWellPosition::AddData(const WELLPOSITION& record)
{
    if (record.m_strName.IsEmpty()) return -1;
    const int index = FindData(record.m_strName.c_str());
    if (index >= 0) {
        m_records[static_cast<std::size_t>(index)] = record;
        return index;
    }
    const int added = AppendData(record);
    m_nameIndex.Add(record.m_strName.c_str(), added);
    RenewNameStamp();
    return added;
}

void CWellPosition::DeleteData(const char* wellName)
{
    const int index = FindData(wellName);
    if (index < 0) return;
    m_nameIndex.RemoveAt(wellName, index);
    m_records.erase(m_records.begin() + index);
    RenewNameStamp();
}

int CWellPosition::FindData(const char* wellName) const { return m_nameIndex.Find(wellName); }

WELLPOSITION* CWellPosition::GetData(const char* wellName)
{
    const int index = FindData(wellName);
    return index < 0 ? nullptr : &m_records[static_cast<std::size_t>(index)];
}
