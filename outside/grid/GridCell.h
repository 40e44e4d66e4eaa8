#pragma once

// Text formats of a grid cell.
inline constexpr unsigned int DT_LEFT = 0x00U;
inline constexpr unsigned int DT_CENTER = 0x01U;
inline constexpr unsigned int DT_RIGHT = 0x02U;
inline constexpr unsigned int DT_VCENTER = 0x04U;
inline constexpr unsigned int DT_SINGLELINE = 0x20U;

// What a grid cell shows and how a person edits it.
enum class GridCellKind {
    Text,          // free text
    DropDownList,  // one of the cell's options
    Check,         // a tick: the text "TRUE" or "FALSE"
    PointSymbol,   // a point style, edited with the grid's own symbol editor
    FillSymbol,    // a fill style, likewise
};

// A cell position; (-1, -1) stands for no cell.
struct CCellID {
    int row = -1;
    int col = -1;

    bool IsValid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const CCellID&, const CCellID&) = default;
};
