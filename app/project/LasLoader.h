#pragma once

#include <filesystem>
#include <ostream>

#include "text/TextEncoding.h"

class CWellDataManager;

namespace orqlog {

// Loads every PROJECT/las/*.las file into the logs of the well it belongs to (by its WELL item,
// else by its file name, read as UTF-8 first and then in the project's encoding). Files load in
// file-name order, and a well takes the curves of its first file only. A file that cannot be
// read, is not a regular file, matches no well or belongs to a well that already has curves is
// reported on `warnings` with its file and line and skipped; the others still load. A folder
// that cannot be listed gives one warning and loads nothing. Nothing is thrown for what the
// folder holds. Depths in feet become metres. Text in the files is taken in the project's
// encoding.
void LoadLasFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                   std::ostream& warnings);

}  // namespace orqlog
