/*
 * Scans the data rows from GetFixedRowCount on, so header cells never match; the first exact match
 * wins.
 */
#include "commands/GridRows.h"

#include "grid/CGridCtrl.h"

namespace orqlog {

int FindDataRow(const CGridCtrl& grid, int column, const CString& text)
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        if (grid.GetItemText(row, column) == text) return row;
    }
    return -1;
}

}  // namespace orqlog
