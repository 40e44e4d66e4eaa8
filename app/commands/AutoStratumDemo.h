#pragma once

#include <ostream>

namespace orqlog {

class Project;

// Demo step: the infill wells of the crest take their unit tops from the wells around them
// through the automatic-stratification dialog, as a user would run it.
void CarryTopsToInfillWells(Project& project, std::ostream& out);

}  // namespace orqlog
