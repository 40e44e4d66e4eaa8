#pragma once

#include <ostream>

namespace orqlog {

class Project;

// What `orqlog info` prints: wells, grades present with their strata, the deepest grade, and
// a table of the settings files: what each holds and whether the project has it.
void PrintProjectSummary(Project& project, std::ostream& out);

}  // namespace orqlog
