/*
 * Implements the peak command. It checks TOP and BOTTOM before loading anything, loads the project
 * with its curves and resolves the well and curve names. It then prints GetMaxAverageValue over
 * the interval with the curve's unit. The library's no-value answer is turned into a refusal that
 * describes the interval.
 */
#include <iomanip>
#include <sstream>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// What the library's peak average answers when the curve has no readings to average.
constexpr double kNoValue = -9999.0;

int RunPeak(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    // The interval is parsed before the project loads, so a bad number is refused before any file
    // is read.
    const double top = NumberArgument(args.positionals.at(3), "TOP");
    const double bottom = NumberArgument(args.positionals.at(4), "BOTTOM");
    // Equal depths pass; only a top deeper than the bottom is refused, for example TOP 1510 with
    // BOTTOM 1500.
    if (top > bottom) {
        RefuseArgument("TOP", args.positionals.at(3) + " lies below BOTTOM " + args.positionals.at(4));
    }
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Read, ProjectAccess::Read, err);
    const CString well = WellArgument(project, args.positionals.at(1));
    const CString curve = CurveArgument(project, well, args.positionals.at(2));

    const double peak =
        project.Root().GetWellLog(well)->GetWellLogColumnByName(curve)->GetMaxAverageValue(top, bottom);
    // The interval text has three fixed decimals and serves both the refusal and the answer, for
    // example "GR in W1 from 1500.000 to 1510.000 m".
    std::ostringstream interval;
    interval << std::fixed << std::setprecision(3) << Utf8(curve) << " in " << Utf8(well) << " from " << top
             << " to " << bottom << " m";
    // An exact comparison with the -9999 marker separates "no readings" from a real result.
    if (peak == kNoValue) {
        RefuseFile(project.Folder().string(), 0,
                   "no peak average of " + interval.str() +
                       ": the curve has no readings there (the interval lies outside the curve, between two "
                       "samples, or is too long)");
    }
    // An empty unit adds nothing, so the line ends without a trailing space.
    const std::string unit = Utf8(project.Database().GetWellLogTypeManager()->GetUnitByType(curve));
    out << "peak average of " << interval.str() << ": " << std::fixed << std::setprecision(4) << peak
        << (unit.empty() ? "" : " " + unit) << "\n";
    return 0;
}

}  // namespace

// Exactly five positionals: PROJECT WELL CURVE TOP BOTTOM.
Command PeakCommand()
{
    return {"peak",
            "mean of a curve's values at the crests of its smoothed shape within a depth interval",
            "PROJECT WELL CURVE TOP BOTTOM [--encoding gbk]",
            "The curve is resampled every 0.125 m from TOP to BOTTOM and smoothed over five points;\n"
            "the result is the mean of the resampled values at the crests, in the curve's unit. Without\n"
            "a crest it is the largest resampled value. CURVE matches without regard to case. When the\n"
            "curve has no readings over the interval, that is said and the status is 1.",
            {EncodingOption()},
            5,
            5,
            RunPeak};
}

}  // namespace orqlog
