#include "grid/CGridCtrl.h"

#include <algorithm>
#include <utility>

#include "framework/CInvalidArgException.h"

namespace {

constexpr const char* kChecked = "TRUE";
constexpr const char* kUnchecked = "FALSE";

bool IsSymbol(GridCellKind kind)
{
    return kind == GridCellKind::PointSymbol || kind == GridCellKind::FillSymbol;
}

void RequireCount(int count)
{
    if (count < 0) AfxThrowInvalidArgException();
}

}  // namespace

void CGridCtrl::SetRowCount(int rows)
{
    RequireCount(rows);
    m_rows.resize(static_cast<std::size_t>(rows), Row{std::vector<Cell>(m_columns.size())});
    m_fixedRows = std::min(m_fixedRows, rows);
    KeepFocusInside();
}

void CGridCtrl::SetColumnCount(int columns)
{
    RequireCount(columns);
    m_columns.resize(static_cast<std::size_t>(columns));
    for (Row& row : m_rows) row.cells.resize(m_columns.size());
    m_fixedColumns = std::min(m_fixedColumns, columns);
    KeepFocusInside();
}

void CGridCtrl::SetFixedRowCount(int rows)
{
    RequireCount(rows);
    if (rows > GetRowCount()) SetRowCount(rows);
    m_fixedRows = rows;
}

void CGridCtrl::SetFixedColumnCount(int columns)
{
    RequireCount(columns);
    if (columns > GetColumnCount()) SetColumnCount(columns);
    m_fixedColumns = columns;
}

int CGridCtrl::InsertRow(const char* heading, int row)
{
    if (row == -1) row = GetRowCount();
    if (row < 0 || row > GetRowCount() || GetColumnCount() == 0) AfxThrowInvalidArgException();
    m_rows.insert(m_rows.begin() + row, Row{std::vector<Cell>(m_columns.size())});
    m_rows[static_cast<std::size_t>(row)].cells[0].text = heading;
    if (m_focus.row >= row) ++m_focus.row;
    return row;
}

void CGridCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= GetRowCount()) AfxThrowInvalidArgException();
    m_rows.erase(m_rows.begin() + row);
    if (row < m_fixedRows) --m_fixedRows;
    if (m_focus.row == row) {
        m_focus = CCellID();
    } else if (m_focus.row > row) {
        --m_focus.row;
    }
}

void CGridCtrl::DeleteAllItems()
{
    m_rows.clear();
    m_columns.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
    m_focus = CCellID();
}

void CGridCtrl::SetColumnWidth(int column, int width) { ColumnAt(column).width = width; }

int CGridCtrl::GetColumnWidth(int column) const { return ColumnAt(column).width; }

void CGridCtrl::SetColumnFormat(int column, unsigned int format) { ColumnAt(column).format = format; }

void CGridCtrl::SetItemText(int row, int column, const char* text) { At(row, column).text = text; }

CString CGridCtrl::GetItemText(int row, int column) const { return At(row, column).text; }

void CGridCtrl::SetItemFormat(int row, int column, unsigned int format) { At(row, column).format = format; }

unsigned int CGridCtrl::GetItemFormat(int row, int column) const
{
    return At(row, column).format.value_or(ColumnAt(column).format);
}

void CGridCtrl::SetCellType(int row, int column, GridCellKind kind) { At(row, column).kind = kind; }

GridCellKind CGridCtrl::GetCellType(int row, int column) const { return At(row, column).kind; }

void CGridCtrl::SetCellOptions(int row, int column, const CStringArray& options)
{
    Cell& cell = At(row, column);
    if (cell.kind != GridCellKind::DropDownList) AfxThrowInvalidArgException();
    cell.options = options;
}

CStringArray CGridCtrl::GetCellOptions(int row, int column) const { return At(row, column).options; }

void CGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) { At(row, column).background = colour; }

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const { return At(row, column).background; }

bool CGridCtrl::IsCellEditable(int row, int column) const
{
    At(row, column);
    return m_editable && row >= m_fixedRows && column >= m_fixedColumns;
}

void CGridCtrl::SetFocusCell(int row, int column)
{
    if (row != -1 || column != -1) At(row, column);
    m_focus = CCellID{row, column};
}

void CGridCtrl::SetSingleRowSelection(bool single)
{
    m_singleRowSelection = single;
    // Going to single selection keeps only the first selected row.
    if (single) {
        const std::vector<int> selected = GetSelectedRows();
        if (selected.size() > 1) SelectRow(selected.front());
    }
}

void CGridCtrl::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount()) AfxThrowInvalidArgException();
    if (m_singleRowSelection) ClearSelection();
    m_rows[static_cast<std::size_t>(row)].selected = true;
}

void CGridCtrl::ClearSelection()
{
    for (Row& row : m_rows) row.selected = false;
}

std::vector<int> CGridCtrl::GetSelectedRows() const
{
    std::vector<int> selected;
    for (int row = 0; row < GetRowCount(); ++row) {
        if (m_rows[static_cast<std::size_t>(row)].selected) selected.push_back(row);
    }
    return selected;
}

void CGridCtrl::Redraw()
{
    m_invalidated = false;
    ++m_redrawCount;
}

bool CGridCtrl::ClickCell(int row, int column)
{
    Cell& cell = At(row, column);
    if (!AcceptsInput()) return false;
    if (row < m_fixedRows) {
        NotifyParent(ControlEvent::HeaderClick, row, column);
        return true;
    }
    if (column >= m_fixedColumns) SetFocusCell(row, column);
    if (m_listMode) {
        ClearSelection();
        SelectRow(row);
    }
    if (cell.kind == GridCellKind::Check && IsCellEditable(row, column)) {
        cell.text = cell.text == kChecked ? kUnchecked : kChecked;
    }
    NotifyParent(ControlEvent::RowClick, row, column);
    return true;
}

bool CGridCtrl::EditCell(int row, int column, const char* text)
{
    Cell& cell = At(row, column);
    if (!AcceptsInput() || !IsCellEditable(row, column)) return false;
    const CString typed(text);
    switch (cell.kind) {
        case GridCellKind::Text:
            break;
        case GridCellKind::DropDownList:
            if (std::find(cell.options.begin(), cell.options.end(), typed) == cell.options.end())
                return false;
            break;
        case GridCellKind::Check:
            if (typed != kChecked && typed != kUnchecked) return false;
            break;
        case GridCellKind::PointSymbol:
        case GridCellKind::FillSymbol:
            return false;
    }
    cell.text = typed;
    return true;
}

const CGridCtrl::Cell& CGridCtrl::At(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) {
        AfxThrowInvalidArgException();
    }
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

CGridCtrl::Cell& CGridCtrl::At(int row, int column)
{
    return const_cast<Cell&>(std::as_const(*this).At(row, column));
}

const CGridCtrl::Column& CGridCtrl::ColumnAt(int column) const
{
    if (column < 0 || column >= GetColumnCount()) AfxThrowInvalidArgException();
    return m_columns[static_cast<std::size_t>(column)];
}

CGridCtrl::Column& CGridCtrl::ColumnAt(int column)
{
    return const_cast<Column&>(std::as_const(*this).ColumnAt(column));
}

void CGridCtrl::SetSymbol(int row, int column, std::span<const std::byte> bytes)
{
    Cell& cell = At(row, column);
    if (!IsSymbol(cell.kind)) AfxThrowInvalidArgException();
    cell.symbol.assign(bytes.begin(), bytes.end());
}

void CGridCtrl::GetSymbol(int row, int column, std::span<std::byte> bytes) const
{
    const Cell& cell = At(row, column);
    if (!IsSymbol(cell.kind)) AfxThrowInvalidArgException();
    if (cell.symbol.empty()) return;
    if (cell.symbol.size() != bytes.size()) AfxThrowInvalidArgException();
    std::copy(cell.symbol.begin(), cell.symbol.end(), bytes.begin());
}

void CGridCtrl::KeepFocusInside()
{
    if (m_focus.row >= GetRowCount() || m_focus.col >= GetColumnCount()) m_focus = CCellID();
}
