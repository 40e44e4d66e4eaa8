#pragma once

#include <string>

#include "framework/CString.h"

namespace orqlog {

// A sheet's free text on one line of the terminal: UTF-8, "-" when empty, and the line breaks
// of multi-line texts (requirements, remarks) shown as " / ".
std::string SheetField(const CString& gbkText);

// A stored float value; "-" for the no-value marker.
std::string SheetValue(float value);

}  // namespace orqlog
