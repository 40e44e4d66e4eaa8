#pragma once

#include <ostream>

namespace orqlog {

class Project;

// Demo steps on the project's grade levels and sand groups, each done through its dialog as a
// user would.
void ShowGradeLevels(Project& project, std::ostream& out);
void ChangeGradeLevels(Project& project, std::ostream& out);
void ChooseSandGroups(Project& project, std::ostream& out);

}  // namespace orqlog
