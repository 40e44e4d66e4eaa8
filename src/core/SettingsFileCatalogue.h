#pragma once

#include <span>
#include <string_view>

// Every settings file the library keeps under Log/Sys, with what it holds in a geologist's words,
// for a host that lists them. A file named here nowhere is described as "settings".
namespace settings {

struct CatalogueEntry {
    const char* fileName;
    const char* description;
};

std::span<const CatalogueEntry> Catalogue();
const char* DescribeFile(std::string_view fileName);

}  // namespace settings
