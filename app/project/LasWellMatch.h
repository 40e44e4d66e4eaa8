#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orqlog {

// Finds the project well a LAS file belongs to. The file's WELL name is tried first; only when
// it matches no well is the file name without its extension tried. Each is matched exactly
// (byte for byte) first, then loosely: blanks around either name are ignored and ASCII letters
// compare in any case, GBK characters as they are. A loose match counts only when it is the
// only one, so "w1" picks neither of two wells "W1 " and "w1 " and the file stays unmatched
// rather than landing on a guess. An empty name never matches.
// All names must be in the same encoding (the project's GBK). The wells are indexed once, so
// matching a file costs the same however many wells the project has.
class LasWellMatch {
public:
    explicit LasWellMatch(std::vector<std::string> wellNames);

    std::optional<std::string> Match(std::string_view lasWellName, std::string_view fileStem) const;

private:
    static constexpr int kAmbiguous = -1;

    std::optional<std::string> MatchOneName(std::string_view name) const;

    std::vector<std::string> m_wellNames;
    std::unordered_map<std::string, int> m_exact;  // the well of each name
    std::unordered_map<std::string, int> m_loose;  // the well of each loose key, or kAmbiguous
};

}  // namespace orqlog
