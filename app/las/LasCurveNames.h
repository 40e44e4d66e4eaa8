#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace orqlog {

// Two entries of a list of curve names that hold the same text: the earlier and the later one.
struct RepeatedName {
    std::size_t first = 0;
    std::size_t repeat = 0;
};

// The first entry that repeats an earlier one, and that earlier one; nothing when all differ.
// Names compare byte for byte, as the well log tells its curves apart, so "GR" and "gr" differ.
std::optional<RepeatedName> FindRepeatedName(std::span<const std::string_view> names);

}  // namespace orqlog
