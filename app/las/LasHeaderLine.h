#pragma once

#include <optional>
#include <string_view>

namespace orqlog {

// One item line of the ~V, ~W, ~C or ~P section: "MNEM .UNIT  VALUE : DESCRIPTION". The parts
// are views into the line, trimmed of blanks.
struct LasHeaderLine {
    std::string_view mnemonic;
    std::string_view unit;
    std::string_view value;
    std::string_view description;
};

// Splits an item line at its delimiters: the first dot ends the mnemonic, the unit is glued to
// the dot and ends at the first blank, and a colon ends the value. That colon is the first one
// after the dot with a blank or the line end behind it, else the last one: values keep their
// times and ratios ("13:45:00 : LOG TIME") and descriptions may hold colons of their own
// ("-999.25 : Null: no reading"), which LAS 2.0's "last colon" wording would fold into the
// value. A line without a colon has an empty description. Nothing when the line has no dot or
// a colon before its first dot: it is no item line.
std::optional<LasHeaderLine> SplitLasHeaderLine(std::string_view line);

}  // namespace orqlog
