#include "dialogs/ListGridLayout.h"

#include "grid/CGridCtrl.h"

void LayOutListGrid(CGridCtrl& grid, std::span<const ListGridColumn> columns, int rows)
{
    grid.DeleteAllItems();
    grid.SetColumnCount(static_cast<int>(columns.size()));
    grid.SetRowCount(rows + 1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetListMode(true);
    grid.SetSingleRowSelection(true);
    grid.SetRowResize(false);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const ListGridColumn& entry = columns[static_cast<std::size_t>(column)];
        grid.SetColumnFormat(column, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        grid.SetColumnWidth(column, entry.width);
        grid.SetItemText(0, column, entry.heading);
    }
}
