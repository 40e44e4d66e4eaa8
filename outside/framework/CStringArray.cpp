#include "framework/CStringArray.h"

#include "framework/CInvalidArgException.h"

void CStringArray::CheckIndex(int index, int limit) const
{
    if (index < 0 || index >= limit) AfxThrowInvalidArgException();
}

const CString& CStringArray::GetAt(int index) const
{
    CheckIndex(index, GetSize());
    return m_items[static_cast<std::size_t>(index)];
}

CString& CStringArray::ElementAt(int index)
{
    CheckIndex(index, GetSize());
    return m_items[static_cast<std::size_t>(index)];
}

void CStringArray::SetAt(int index, const char* text) { ElementAt(index) = text; }

int CStringArray::Add(const char* text)
{
    m_items.emplace_back(text);
    return GetUpperBound();
}

void CStringArray::InsertAt(int index, const char* text)
{
    CheckIndex(index, GetSize() + 1);
    m_items.insert(m_items.begin() + index, CString(text));
}

void CStringArray::RemoveAt(int index, int count)
{
    if (count <= 0) return;
    CheckIndex(index, GetSize());
    CheckIndex(index + count - 1, GetSize());
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

void CStringArray::Append(const CStringArray& other)
{
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}
