#pragma once

#include <filesystem>

#include "text/TextEncoding.h"

class CWellDataManager;

namespace orqlog {

// Writes the database's strata as the project's strata.csv (name, columns and encoding as the
// loader reads them), replacing the file only once the whole table is on disk; a file that
// cannot be written is refused at its path and the old one stays.
//
// Rows go grade by grade, stratum by stratum in catalogue order, well by well in project order,
// so that loading the table again rebuilds the same catalogue. Only strata with a top are
// written (the table has no way to say "no top"); a stratum without a thickness is written
// with 0.
void WriteStrataTable(CWellDataManager& database, const std::filesystem::path& file, TextEncoding encoding);

}  // namespace orqlog
