#pragma once

#include <vector>

#include "framework/CInvalidArgException.h"

// Common face of every list of the well database: a record count, a clear operation and the
// modified mark the host reads to decide whether the database needs saving. Lists are never
// copied or moved: records and views keep pointers to them.
class CWellDataList {
public:
    CWellDataList() = default;
    CWellDataList(const CWellDataList&) = delete;
    CWellDataList& operator=(const CWellDataList&) = delete;
    virtual ~CWellDataList() = default;

    virtual int GetDataCount() const = 0;
    virtual void ClearData() = 0;

    // Only callers set the mark: loading or building a list is not a change the host must save.
    void SetDataModify(int modify = 1) { m_bModify = modify; }
    int GetDataModify() const { return m_bModify; }

private:
    int m_bModify = 0;
};

// A list of plain records kept in one contiguous buffer, in list order.
template <class RECORD>
class CWellRecordList : public CWellDataList {
public:
    int GetDataCount() const override { return static_cast<int>(m_records.size()); }
    void ClearData() override { m_records.clear(); }

    // An index outside 0..count-1 raises CInvalidArgException.
    RECORD* GetData(int index) { return &m_records[CheckedIndex(index)]; }
    const RECORD* GetData(int index) const { return &m_records[CheckedIndex(index)]; }

    // The first record of the buffer; the others follow it. Null for an empty list.
    RECORD* GetDataBuf() { return m_records.empty() ? nullptr : m_records.data(); }
    const RECORD* GetDataBuf() const { return m_records.empty() ? nullptr : m_records.data(); }

protected:
    std::size_t CheckedIndex(int index) const
    {
        if (index < 0 || index >= GetDataCount()) AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    // Appends a copy and returns its index; lists that allow free adding publish this.
    int AppendData(const RECORD& record)
    {
        m_records.push_back(record);
        return GetDataCount() - 1;
    }

    std::vector<RECORD> m_records;
};
