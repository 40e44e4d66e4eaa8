#include <iomanip>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "core/CORQLogDataManager.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

int RunCurves(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    Project project(args.positionals.at(0), EncodingOf(args), err);
    const CString well = WellArgument(project, args.positionals.at(1));
    CORQLogWellLog& log = *project.Root().GetWellLog(well);
    CWellLogTypeManager& units = *project.Database().GetWellLogTypeManager();
    CWellLog* const stored = project.Database().GetWellLog(well);
    out << "well " << args.positionals.at(1) << ": " << log.GetColumnCount() << " curves\n";
    out << std::fixed << std::setprecision(3);
    for (int i = 0; i < log.GetColumnCount(); ++i) {
        const CString name = log.GetColumnName(i);
        out << "  " << std::left << std::setw(8) << Utf8(name) << " " << std::setw(8)
            << Utf8(units.GetUnitByType(name)) << std::right << " ";
        // A curve whose every reading was NULL has no depth range; its ends would read -9999.
        if (stored->GetColumn(i)->GetDataCount() == 0) {
            out << "no samples\n";
            continue;
        }
        const CORQLogWellLogColumn& column = *log.GetWellLogColumn(i);
        out << column.GetStartDepth() << " - " << column.GetStopDepth() << " m, step " << column.GetInterval()
            << "\n";
    }
    return 0;
}

}  // namespace

Command CurvesCommand()
{
    return {"curves",
            "list a well's log curves with their units and depth ranges",
            "PROJECT WELL [--encoding gbk]",
            "Curves come from the project's las/*.las files.",
            {EncodingOption()},
            2,
            2,
            RunCurves};
}

}  // namespace orqlog
