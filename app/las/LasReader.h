#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "las/LasReadResult.h"

namespace orqlog {

// Reads a LAS 1.2 or 2.0 file (wrapped or not) into a LasFile. A file that cannot be read or
// taken as a whole gives an error naming the file and the line at fault; nothing is thrown.
// Besides malformed text, that is a file without data rows, one that lists a curve twice and
// one whose depths do not strictly rise or strictly fall from row to row.
LasReadResult ReadLasFile(const std::filesystem::path& path) noexcept;

// The same for LAS text already in memory; fileName only names it in error messages.
LasReadResult ParseLasText(std::string_view text, const std::string& fileName) noexcept;

}  // namespace orqlog
