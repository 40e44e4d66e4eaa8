/*
 * Finds the most frequent spacing between successive depths, rounded to micrometres so float noise
 * does not split equal steps.
 */
#include "commands/DepthStep.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace orqlog {

double MostCommonSpacing(std::span<const double> depths)
{
    std::map<std::int64_t, std::size_t> counts;  // spacing in micrometres, and how often it occurs
    for (std::size_t i = 1; i < depths.size(); ++i) {
        ++counts[std::llround(std::fabs(depths[i] - depths[i - 1]) * 1e6)];
    }
    std::int64_t best = 0;
    std::size_t bestCount = 0;
    for (const auto& [spacing, count] : counts) {
        // Strict > keeps the smallest spacing on a tie, since the map iterates upward; fewer than
        // two depths give 0.
        if (count > bestCount) {
            best = spacing;
            bestCount = count;
        }
    }
    return static_cast<double>(best) / 1e6;
}

}  // namespace orqlog
