#pragma once

// Identifiers every dialog shares: the standard buttons (which are also the answers of a modal
// dialog and of a message box) and the id of controls nobody refers to, such as labels.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDC_STATIC = -1;
