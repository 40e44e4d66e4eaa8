#pragma once

#include <filesystem>
#include <ostream>

#include "text/TextEncoding.h"

class CWellDataManager;

namespace orqlog {

// Reads a project folder into an empty well database:
//   wells.csv   name,x,y,z            one well head per line, in project order
//   strata.csv  well,grade,stratum,parent,top,thickness
//               the stratum catalogue (in order of first appearance at each grade, each
//               stratum linked to its parent one grade coarser) and each well's strata
//   groups.csv  group,well                one row per membership of a well group
//   layer-system.csv  grade,layer,parent  the layer catalogue at grades 0 and 1
//   layers.csv  well,grade,layer,top,thickness  each well's layers
//   las/*.las   log curves, one well per file
// Grades are 0..4 or the level texts; a stratum above grade 0 names its parent, one at grade 0
// names none. Text is UTF-8 unless told otherwise. Names must fit the database's name fields
// (63 bytes in GBK) whole, and depths must be finite and short of its no-value marker. A fault
// in a table is refused, naming the file and line; the database may then hold part of
// the project.
// A LAS file that cannot be taken is reported on `warnings` and skipped.
void LoadProjectFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings);

// The two halves of LoadProjectFolder, for a caller that needs no curves: the tables (which
// throw as above), then the LAS files (which only warn). Curves need the wells loaded first.
void LoadProjectTables(const std::filesystem::path& folder, TextEncoding encoding,
                       CWellDataManager& database);
void LoadProjectCurves(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings);

}  // namespace orqlog
