#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orqlog {

// The project well a LAS file belongs to, or nothing. The file's WELL name is tried first; only
// when it matches no well is the file name without its extension tried. Each is matched
// exactly (byte for byte) first, then loosely: blanks around either name are ignored and ASCII
// letters compare in any case, GBK characters as they are. A loose match counts only when it
// is the only one, so "w1" picks neither of two wells "W1 " and "w1 " and the file stays
// unmatched rather than landing on a guess. An empty name never matches.
// All names must be in the same encoding (the project's GBK).
std::optional<std::string> MatchLasWell(std::string_view lasWellName, std::string_view fileStem,
                                        std::span<const std::string> wellNames);

}  // namespace orqlog
