#include "welldb/CWellLog.h"

#include <algorithm>

#include "framework/CInvalidArgException.h"

CString CWellLog::GetColumnName(int index) const
{
    if (index < 0 || index >= GetColumnCount()) AfxThrowInvalidArgException();
    return m_columns[static_cast<std::size_t>(index)]->GetName();
}

CWellLogColumn* CWellLog::GetColumn(int index)
{
    if (index < 0 || index >= GetColumnCount()) return nullptr;
    return m_columns[static_cast<std::size_t>(index)].get();
}

CWellLogColumn* CWellLog::GetColumn(const char* name)
{
    if (name == nullptr) return nullptr;
    const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                    [name](const auto& column) { return column->GetName() == name; });
    return found == m_columns.end() ? nullptr : found->get();
}

CWellLogColumn* CWellLog::GetColumnByType(const char* type)
{
    if (type == nullptr) return nullptr;
    const auto found = std::find_if(m_columns.begin(), m_columns.end(),
                                    [type](const auto& column) { return column->GetType() == type; });
    return found == m_columns.end() ? nullptr : found->get();
}

CWellLogColumn& CWellLog::AddColumn(const char* name)
{
    if (name == nullptr || *name == '\0') AfxThrowInvalidArgException();
    if (CWellLogColumn* column = GetColumn(name)) return *column;
    m_columns.push_back(std::make_unique<CWellLogColumn>(name));
    return *m_columns.back();
}
