/*
 * Implements `orqlog curves`: opens the project read-only with log curves and prints each curve of
 * the well with its name, unit, depth range and depth step. The library's log and the database log
 * are paired by the same column index i. The range comes from the library column, and the step
 * from the stored samples.
 */
#include <iomanip>
#include <span>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/DepthStep.h"
#include "commands/ProjectOptions.h"
#include "core/CORQLogDataManager.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

int RunCurves(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Read, ProjectAccess::Read, err);
    // WellArgument checks that the well exists before its logs are dereferenced.
    const CString well = WellArgument(project, args.positionals.at(1));
    CORQLogWellLog& log = *project.Root().GetWellLog(well);
    CWellLogTypeManager& units = *project.Database().GetWellLogTypeManager();
    CWellLog* const stored = project.Database().GetWellLog(well);
    out << "well " << Utf8(well) << ": " << log.GetColumnCount() << " curves\n";
    // Fixed notation with three decimals prints depths to the millimetre.
    out << std::fixed << std::setprecision(3);
    for (int i = 0; i < log.GetColumnCount(); ++i) {
        const CString name = log.GetColumnName(i);
        // std::left pads the name and the unit to 8 columns each; std::right is restored before
        // the numbers.
        out << "  " << std::left << std::setw(8) << Utf8(name) << " " << std::setw(8)
            << Utf8(units.GetUnitByType(name)) << std::right << " ";
        // A curve whose every reading was NULL has no depth range; its ends would read -9999.
        const CWellLogColumn& samples = *stored->GetColumn(i);
        if (samples.GetDataCount() == 0) {
            out << "no samples\n";
            continue;
        }
        const CORQLogWellLogColumn& column = *log.GetWellLogColumn(i);
        // The span views the stored depth buffer in place for MostCommonSpacing.
        const std::span<const double> depths(samples.GetDepthBuf(),
                                             static_cast<std::size_t>(samples.GetDataCount()));
        out << column.GetStartDepth() << " - " << column.GetStopDepth() << " m, step "
            << MostCommonSpacing(depths) << "\n";
    }
    return 0;
}

}  // namespace

Command CurvesCommand()
{
    // Two positionals, PROJECT and WELL, both required.
    return {"curves",
            "list a well's log curves with their units, depth ranges and depth steps",
            "PROJECT WELL [--encoding gbk]",
            "Curves come from the project's las/*.las files. The step is the spacing most of a curve's\n"
            "samples keep, the file's depth step; missing readings do not change it.",
            {EncodingOption()},
            2,
            2,
            RunCurves};
}

}  // namespace orqlog
