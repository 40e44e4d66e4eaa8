/*
 * Formats the values that recur in the settings listings as UTF-8 text: colours, depths, lists of
 * names and optional names.
 */
#include "commands/ListingText.h"

#include <cstdio>

#include "text/Terminal.h"
#include "welldb/WellValues.h"

namespace orqlog {

std::string ColourText(COLORREF colour)
{
    // "#RRGGBB" plus the terminator fills the 8 bytes exactly; for example pure red prints
    // "#FF0000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

std::string DepthText(double depth)
{
    // The well database's no-value marker is shown as a word rather than as a number.
    if (depth == WELL_NO_VALUE) return "unset";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", depth);
    return text;
}

std::string NameListText(const std::vector<CString>& names)
{
    // An empty list reads "none" rather than an empty string.
    if (names.empty()) return "none";
    std::string text;
    for (const CString& name : names) {
        if (!text.empty()) text += ", ";
        text += Utf8(name);
    }
    return text;
}

std::string NameOrNone(const CString& name) { return name.IsEmpty() ? "none" : Utf8(name); }

}  // namespace orqlog
