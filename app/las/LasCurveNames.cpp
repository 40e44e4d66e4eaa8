#include "las/LasCurveNames.h"

#include <unordered_map>

namespace orqlog {

std::optional<RepeatedName> FindRepeatedName(std::span<const std::string_view> names)
{
    std::unordered_map<std::string_view, std::size_t> seen;
    seen.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto [at, added] = seen.emplace(names[i], i);
        if (!added) return RepeatedName{at->second, i};
    }
    return std::nullopt;
}

}  // namespace orqlog
