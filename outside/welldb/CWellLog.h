#pragma once

#include <memory>
#include <vector>

#include "framework/CString.h"
#include "welldb/CWellDataList.h"
#include "welldb/CWellLogColumn.h"

// A well's log curves, in the order they were added. Curve names are unique within a log.
class CWellLog : public CWellDataList {
public:
    int GetDataCount() const override { return GetColumnCount(); }
    void ClearData() override { m_columns.clear(); }

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // An index outside the curves raises CInvalidArgException.
    CString GetColumnName(int index) const;

    // Null for an index outside the curves, an unknown name or type.
    CWellLogColumn* GetColumn(int index);
    CWellLogColumn* GetColumn(const char* name);
    // The first curve of that type (exact text).
    CWellLogColumn* GetColumnByType(const char* type);

    // The curve of that name, created empty (head and type the name, no unit) when the log has
    // none. A missing or empty name raises CInvalidArgException.
    CWellLogColumn& AddColumn(const char* name);

private:
    std::vector<std::unique_ptr<CWellLogColumn>> m_columns;
};
