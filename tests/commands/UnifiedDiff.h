#pragma once

#include <string>
#include <string_view>

namespace orqlog::test {

// The line-by-line difference that turns `expected` into `actual`, laid out as a unified diff:
// a header naming both, then hunks of " ", "-" and "+" lines with three lines of context each.
// Empty when the texts are equal; a last line without its line end is marked as diff marks it.
std::string UnifiedDiff(std::string_view expected, std::string_view actual, std::string_view expectedName,
                        std::string_view actualName);

}  // namespace orqlog::test
