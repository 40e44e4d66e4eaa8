#pragma once

#include <ostream>

class CORQLogDataManager;

namespace orqlog {

// The grade levels (key, unit kind, level text, the database's grade of that level) and the
// root's oil-group, sub-layer and unit grades.
void PrintGradeLevels(CORQLogDataManager& root, std::ostream& out);
// The sand-group grade with its level text, and the sand groups in their order.
void PrintSandGroups(const CORQLogDataManager& root, std::ostream& out);

}  // namespace orqlog
