#include "project/LasWellMatch.h"

#include "framework/CString.h"

namespace orqlog {
namespace {

std::optional<std::string> MatchOneName(std::string_view name, std::span<const std::string> wellNames)
{
    CString key(name);
    if (key.Trim().IsEmpty()) return std::nullopt;
    for (const std::string& well : wellNames) {
        if (well == name) return well;
    }
    const std::string* found = nullptr;
    for (const std::string& well : wellNames) {
        CString candidate(well);
        if (candidate.Trim().CompareNoCase(key) != 0) continue;
        if (found) return std::nullopt;
        found = &well;
    }
    if (!found) return std::nullopt;
    return *found;
}

}  // namespace

std::optional<std::string> MatchLasWell(std::string_view lasWellName, std::string_view fileStem,
                                        std::span<const std::string> wellNames)
{
    if (auto well = MatchOneName(lasWellName, wellNames)) return well;
    return MatchOneName(fileStem, wellNames);
}

}  // namespace orqlog
