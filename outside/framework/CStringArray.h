#pragma once

#include <vector>

#include "framework/CString.h"

// Ordered list of strings. Indexed access outside 0..count-1 raises CInvalidArgException.
class CStringArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    const CString& GetAt(int index) const;
    CString& ElementAt(int index);
    void SetAt(int index, const char* text);
    const CString& operator[](int index) const { return GetAt(index); }
    CString& operator[](int index) { return ElementAt(index); }

    int Add(const char* text);
    void InsertAt(int index, const char* text);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_items.clear(); }
    void Copy(const CStringArray& other) { m_items = other.m_items; }
    void Append(const CStringArray& other);

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    friend bool operator==(const CStringArray&, const CStringArray&) = default;

private:
    void CheckIndex(int index, int limit) const;

    std::vector<CString> m_items;
};
