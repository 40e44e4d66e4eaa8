#pragma once

// Numbers of the dialog templates and of their controls. A control id may serve in several
// dialogs (the level list 9056, for one).

// Dialog templates
inline constexpr int IDD_SAND_GROUP_SETTING = 9076;
inline constexpr int IDD_GRADE_SET = 9077;

// Controls
inline constexpr int IDC_GRADE_GRID = 9052;
inline constexpr int IDC_LEVEL_COMBO = 9056;
inline constexpr int IDC_SAND_GROUP_GRID = 9057;
