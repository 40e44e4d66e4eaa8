#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "las/LasReadResult.h"
#include "text/TextEncoding.h"

namespace orqlog {

// Reads a LAS 1.2 or 2.0 file (wrapped or not) into a LasFile. A file that cannot be read or
// taken as a whole gives a diagnostic naming the file and the line at fault; nothing is thrown.
// Besides malformed text, that is a file without data rows, one that lists a curve twice, one
// whose depths do not strictly rise or strictly fall from row to row, a LAS 3.0 file, UTF-16
// text, and a curve name or unit that the encoding cannot take into GBK. The encoding is the
// file's: pieces of the file quoted in a diagnostic are cut at its whole characters and shown
// in UTF-8. The file is read in one pass and only its curves are kept.
LasReadResult ReadLasFile(const std::filesystem::path& path, TextEncoding encoding) noexcept;

// The same for LAS text already in memory; fileName only names it in diagnostics.
LasReadResult ParseLasText(std::string_view text, const std::string& fileName,
                           TextEncoding encoding) noexcept;

}  // namespace orqlog
