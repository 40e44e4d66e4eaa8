#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Hash of a name that also takes views, so a hash map keyed by std::string is searched with the
// cut view of a name without building a string for every look-up.
struct WellNameHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
