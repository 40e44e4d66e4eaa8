#include <iomanip>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/InputError.h"
#include "project/Project.h"

namespace orqlog {
namespace {

constexpr double kNoValue = -9999.0;

int RunPeak(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const std::string& curveArgument = args.positionals.at(2);
    const CString curve = GbkArgument(curveArgument, "CURVE");
    const double top = NumberArgument(args.positionals.at(3), "TOP");
    const double bottom = NumberArgument(args.positionals.at(4), "BOTTOM");
    if (top > bottom) {
        throw InputError("peak", 0,
                         "TOP " + args.positionals.at(3) + " lies below BOTTOM " + args.positionals.at(4));
    }
    Project project(args.positionals.at(0), EncodingOf(args), err);
    const CString well = WellArgument(project, args.positionals.at(1));

    CORQLogWellLog& log = *project.Root().GetWellLog(well);
    if (!log.HasThisCurve(curve)) {
        throw InputError(project.Folder().string(), 0,
                         "well " + args.positionals.at(1) + " has no curve \"" + curveArgument + "\"");
    }
    const double peak = log.GetWellLogColumnByName(curve)->GetMaxAverageValue(top, bottom);
    out << std::fixed << std::setprecision(3) << "peak average of " << curveArgument << " in "
        << args.positionals.at(1) << " from " << top << " to " << bottom << " m: ";
    if (peak == kNoValue) {
        out << "no value (-9999): the curve has no readings over the interval (outside it, between two "
               "samples, or too long an interval)\n";
    } else {
        out << std::setprecision(4) << peak << "\n";
    }
    return 0;
}

}  // namespace

Command PeakCommand()
{
    return {"peak",
            "mean of a curve's values at the crests of its smoothed shape within a depth interval",
            "PROJECT WELL CURVE TOP BOTTOM [--encoding gbk]",
            "The curve is resampled every 0.125 m from TOP to BOTTOM and smoothed over five points;\n"
            "the result is the mean of the resampled values at the crests. Without a crest it is the\n"
            "largest resampled value.",
            {EncodingOption()},
            5,
            5,
            RunPeak};
}

}  // namespace orqlog
