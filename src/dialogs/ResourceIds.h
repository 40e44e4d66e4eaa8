#pragma once

// Numbers of the dialog templates and of their controls. A control id may serve in several
// dialogs (the level list 9056, for one).

// Dialog templates
inline constexpr int IDD_AUTO_STRATUM = 9064;
inline constexpr int IDD_SAND_GROUP_SETTING = 9076;
inline constexpr int IDD_GRADE_SET = 9077;

// Controls
inline constexpr int IDC_GRADE_GRID = 9052;
inline constexpr int IDC_LEVEL_COMBO = 9056;
inline constexpr int IDC_SAND_GROUP_GRID = 9057;

// Automatic stratification
inline constexpr int IDC_DELETE_STANDARD = 9065;
inline constexpr int IDC_ADD_STANDARD = 9066;
inline constexpr int IDC_ADD_COMPARE = 9067;
inline constexpr int IDC_DELETE_COMPARE = 9068;
inline constexpr int IDC_COMPARE_WELL_LIST = 9069;
inline constexpr int IDC_STANDARD_WELL_LIST = 9070;
inline constexpr int IDC_ALL_WELL_LIST = 9071;
inline constexpr int IDC_SELECT_ALL_WELLS = 9072;
inline constexpr int IDC_SELECT_ALL_STANDARD = 9073;
inline constexpr int IDC_SELECT_ALL_COMPARE = 9075;
