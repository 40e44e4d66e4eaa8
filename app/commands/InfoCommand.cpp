/*
 * Implements the info command: loads the project read-only together with its log curves and prints
 * PrintProjectSummary's report, with status 0 once the load succeeds.
 */
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/ProjectSummary.h"
#include "project/Project.h"

namespace orqlog {
namespace {

int RunInfo(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    // Curves are read here, unlike in grades, groups and layers, because the summary counts logged
    // wells and lists their curve names.
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Read, ProjectAccess::Read, err);
    PrintProjectSummary(project, out);
    return 0;
}

}  // namespace

Command InfoCommand()
{
    return {"info",
            "load a project folder and summarise it",
            "PROJECT [--encoding gbk]",
            "PROJECT holds wells.csv (name,x,y,z) and optionally strata.csv\n"
            "(well,grade,stratum,parent,top,thickness), las/*.las, and the settings folder Log/Sys.",
            {EncodingOption()},
            1,
            1,
            RunInfo};
}

}  // namespace orqlog
