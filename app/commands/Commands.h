#pragma once

#include "commands/CommandLine.h"

namespace orqlog {

// One factory per command, each in its own file.
Command InfoCommand();
Command DemoCommand();
Command GradesCommand();
Command SandGroupsCommand();
Command CurvesCommand();
Command PeakCommand();
Command ShowCommand();
Command GroupsCommand();
Command AutostratCommand();
Command LayersCommand();

}  // namespace orqlog
