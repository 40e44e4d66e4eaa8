/*
 * Builds the list of all commands once, on first use, in the order the overview prints them.
 */
#include "commands/Commands.h"

namespace orqlog {

const std::vector<Command>& Commands()
{
    static const std::vector<Command> all = {
        InfoCommand(), DemoCommand(), GradesCommand(), SandGroupsCommand(), CurvesCommand(),
        PeakCommand(), ShowCommand(), GroupsCommand(), AutostratCommand(),  LayersCommand(),
    };
    return all;
}

}  // namespace orqlog
