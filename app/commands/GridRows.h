#pragma once

#include "framework/CString.h"

class CGridCtrl;

namespace orqlog {

// The first data row (below the fixed header rows) whose cell in `column` reads `text`, or -1.
// Drivers find rows by what the user sees, as a user would.
int FindDataRow(const CGridCtrl& grid, int column, const CString& text);

}  // namespace orqlog
