#pragma once

#include <filesystem>
#include <ostream>

#include "host/TextEncoding.h"

class CWellDataManager;

namespace orqlog {

// Loads every PROJECT/las/*.las file into the logs of the well it belongs to (by its WELL item,
// else by its file name). A file that cannot be read or matches no well is reported on
// `warnings` with its file and line and skipped; the others still load. Depths in feet become
// metres. Text in the files is taken in the project's encoding.
void LoadLasFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                   std::ostream& warnings);

}  // namespace orqlog
