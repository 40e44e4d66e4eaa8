#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/CString.h"
#include "framework/CStringArray.h"
#include "framework/ColorRef.h"
#include "framework/dialog/CDialogControl.h"
#include "grid/GridCell.h"

// The grid control of the dialogs: rows and columns of cells, the first rows and columns fixed
// (headings a person cannot edit), each cell with its text, kind, format and background colour.
// A cell index outside the grid raises CInvalidArgException.
//
// A person's click on a cell of the fixed rows notifies HeaderClick, on any other row RowClick,
// both with the cell's row and column.
class CGridCtrl : public CDialogControl {
public:
    // Shape. Lowering a count below its fixed count lowers the fixed count; raising a fixed count
    // above its count raises the count.
    void SetRowCount(int rows);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    void SetColumnCount(int columns);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    void SetFixedRowCount(int rows);
    int GetFixedRowCount() const { return m_fixedRows; }
    void SetFixedColumnCount(int columns);
    int GetFixedColumnCount() const { return m_fixedColumns; }

    // Inserts a row before row (-1: at the end) with heading in column 0; returns its index.
    // The grid needs a column for the heading.
    int InsertRow(const char* heading, int row = -1);
    // Deleting a fixed row lowers the fixed count.
    void DeleteRow(int row);
    // Removes every row and column; the grid's modes stay.
    void DeleteAllItems();

    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // The format (DT_ flags) of the column's cells that have none of their own.
    void SetColumnFormat(int column, unsigned int format);

    void SetItemText(int row, int column, const char* text);
    CString GetItemText(int row, int column) const;
    void SetItemFormat(int row, int column, unsigned int format);
    unsigned int GetItemFormat(int row, int column) const;
    void SetCellType(int row, int column, GridCellKind kind);
    GridCellKind GetCellType(int row, int column) const;
    // The choices of a drop-down-list cell; raises CInvalidArgException for a cell of another kind.
    void SetCellOptions(int row, int column, const CStringArray& options);
    CStringArray GetCellOptions(int row, int column) const;
    // CLR_DEFAULT: the grid's usual colour.
    void SetItemBkColour(int row, int column, COLORREF colour);
    COLORREF GetItemBkColour(int row, int column) const;

    // The style record a symbol cell shows, kept as its bytes; raises CInvalidArgException for a
    // cell of another kind. A symbol cell never given a style reads back a value-initialised one;
    // reading it back as a record of another size raises CInvalidArgException.
    template <class Style>
    void SetItemLOGGRAPH(int row, int column, const Style& style);
    template <class Style>
    Style GetItemLOGGRAPH(int row, int column) const;

    // Whether a person may edit cells at all; fixed cells are never editable.
    void SetEditable(bool editable = true) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    bool IsCellEditable(int row, int column) const;

    // (-1, -1) clears the focus.
    void SetFocusCell(int row, int column);
    CCellID GetFocusCell() const { return m_focus; }

    // In list mode a click selects the cell's whole row.
    void SetListMode(bool listMode = true) { m_listMode = listMode; }
    bool GetListMode() const { return m_listMode; }
    // With single-row selection, selecting a row deselects the others.
    void SetSingleRowSelection(bool single = true);
    bool GetSingleRowSelection() const { return m_singleRowSelection; }
    void SelectRow(int row);
    void ClearSelection();
    // The selected rows, ascending.
    std::vector<int> GetSelectedRows() const;

    void SetRowResize(bool allow = true) { m_rowResize = allow; }
    bool GetRowResize() const { return m_rowResize; }

    // Nothing is drawn here: Invalidate marks the grid for drawing, Redraw draws it now.
    void Invalidate() { m_invalidated = true; }
    void Redraw();
    bool IsInvalidated() const { return m_invalidated; }
    int GetRedrawCount() const { return m_redrawCount; }

    // What a person does. ClickCell focuses a cell below the fixed rows and columns, selects its
    // row in list mode, toggles an editable check cell, then notifies. EditCell types into an
    // editable cell: any text into a text cell, one of the options into a drop-down list,
    // "TRUE" or "FALSE" into a check cell; symbol cells change through SetItemLOGGRAPH. Both
    // return false when nothing happened: the grid is disabled, its dialog is not open, or the
    // cell does not take the edit.
    bool ClickCell(int row, int column);
    bool EditCell(int row, int column, const char* text);

private:
    struct Cell {
        CString text;
        GridCellKind kind = GridCellKind::Text;
        std::optional<unsigned int> format;
        COLORREF background = CLR_DEFAULT;
        CStringArray options;
        std::vector<std::byte> symbol;
    };
    struct Row {
        std::vector<Cell> cells;
        bool selected = false;
    };
    struct Column {
        int width = 64;
        unsigned int format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    };

    const Cell& At(int row, int column) const;
    Cell& At(int row, int column);
    const Column& ColumnAt(int column) const;
    Column& ColumnAt(int column);
    void SetSymbol(int row, int column, std::span<const std::byte> bytes);
    void GetSymbol(int row, int column, std::span<std::byte> bytes) const;
    void KeepFocusInside();

    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    CCellID m_focus;
    bool m_editable = true;
    bool m_listMode = false;
    bool m_singleRowSelection = false;
    bool m_rowResize = true;
    bool m_invalidated = false;
    int m_redrawCount = 0;
};

template <class Style>
void CGridCtrl::SetItemLOGGRAPH(int row, int column, const Style& style)
{
    static_assert(std::is_trivially_copyable_v<Style>, "a symbol cell keeps its style as bytes");
    SetSymbol(row, column, std::as_bytes(std::span(&style, 1)));
}

template <class Style>
Style CGridCtrl::GetItemLOGGRAPH(int row, int column) const
{
    static_assert(std::is_trivially_copyable_v<Style>, "a symbol cell keeps its style as bytes");
    Style style{};
    GetSymbol(row, column, std::as_writable_bytes(std::span(&style, 1)));
    return style;
}
