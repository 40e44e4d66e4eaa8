#pragma once

#include <string>
#include <vector>

#include "framework/CString.h"
#include "framework/ColorRef.h"

namespace orqlog {

// How the settings listings write what recurs in them, in UTF-8.

// "#RRGGBB", as paint programs write a colour.
std::string ColourText(COLORREF colour);
// Metres with two decimals; "unset" for the well database's no-value marker.
std::string DepthText(double depth);
// The names joined by ", "; "none" for no names.
std::string NameListText(const std::vector<CString>& names);
// A name, or "none" when it is empty.
std::string NameOrNone(const CString& name);

}  // namespace orqlog
