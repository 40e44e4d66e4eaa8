#pragma once

#include <ostream>

namespace orqlog {

class Project;

// What `orqlog info` prints: wells, grades present with their strata, the deepest grade, and
// which settings files the project has.
void PrintProjectSummary(Project& project, std::ostream& out);

}  // namespace orqlog
