#pragma once

#include <span>

class CGridCtrl;

// One column of a list grid: its heading and width.
struct ListGridColumn {
    const char* heading;
    int width;
};

// Lays a grid out as the settings dialogs show their lists: the grid emptied, the given columns
// with their headings in a fixed first row above `rows` data rows, the first column fixed (it
// names the row), every cell centred on one line, selection by single row, rows of fixed height.
void LayOutListGrid(CGridCtrl& grid, std::span<const ListGridColumn> columns, int rows);
