#pragma once

#include "project/CsvTable.h"

class CWellDataManager;

namespace orqlog {

// groups.csv (columns group,well): one row per membership, into the database's well groups.
// Groups come in the order of their first row and list their wells in the order of their rows.
// Refused at the row's line: an empty or too long group name, a well wells.csv does not list,
// a well given twice to one group. The wells must be loaded first.
void LoadWellGroups(const CsvTable& table, CWellDataManager& database);

}  // namespace orqlog
