#pragma once

#include <ostream>

class CORQLogDataManager;

namespace orqlog {

// What `orqlog show` prints of each manager: a line saying what follows, then one line per
// entry, or a sentence saying that there is none.

// Every well's standard strata, one line per stratum.
void PrintStandardStrata(CORQLogDataManager& root, std::ostream& out);
// Every main well with its line colour, the wells compared with it and those taken away.
void PrintCompareWells(CORQLogDataManager& root, std::ostream& out);
// The selection state of every mirrored well group, then that of the all-wells group.
void PrintWellGroups(CORQLogDataManager& root, std::ostream& out);
// The DQ9 perforation sheet: its header, then one line per well of the project.
void PrintShootParDQ9(CORQLogDataManager& root, std::ostream& out);
// The DQTT perforation sheet: its header, then one line per well that has an entry.
void PrintShootParDQTT(CORQLogDataManager& root, std::ostream& out);
// Every well's fracture sand and slot values, one line per layer.
void PrintFractureParams(CORQLogDataManager& root, std::ostream& out);

}  // namespace orqlog
