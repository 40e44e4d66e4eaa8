/*
 * Converts command-line text into the library's GBK values and checks each value against the
 * project. A well must be in the well database, a curve must be a column of the well's log, and a
 * number must parse. Each failed check is refused with a message that names either the argument or
 * the project folder. WellArgument and CurveArgument both start with GbkArgument, so a name that
 * cannot be converted is refused before any lookup.
 */
#include "commands/Arguments.h"

#include <vector>

#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"
#include "text/NumberText.h"
#include "text/Terminal.h"
#include "text/TextEncoding.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

CString GbkArgument(const std::string& utf8Text, const std::string& what)
{
    std::string gbkText;
    // ValidUtf8 keeps the message printable even when the input itself is not valid UTF-8.
    if (!ToGbk(utf8Text, TextEncoding::Utf8, gbkText)) {
        RefuseArgument(what,
                       '"' + ValidUtf8(utf8Text) + "\" is not valid UTF-8 or has characters GBK cannot hold");
    }
    return CString(std::move(gbkText));
}

CString WellArgument(Project& project, const std::string& utf8Name)
{
    CString name = GbkArgument(utf8Name, "WELL");
    if (project.Database().GetWellPosition()->FindData(name) < 0) {
        RefuseFile(project.Folder().string(), 0, "the project has no well \"" + ValidUtf8(utf8Name) + "\"");
    }
    return name;
}

CString CurveArgument(Project& project, const CString& well, const std::string& utf8Name)
{
    const CString name = GbkArgument(utf8Name, "CURVE");
    CORQLogWellLog& log = *project.Root().GetWellLog(well);
    std::vector<CString> caseBlind;
    std::string listed;
    for (int i = 0; i < log.GetColumnCount(); ++i) {
        CString curve = log.GetColumnName(i);
        // An exact match returns at once, even if a case-blind match was collected earlier in the
        // loop, so "GR" is found as "GR" even when "gr" also exists.
        if (curve == name) return curve;
        if (curve.CompareNoCase(name) == 0) caseBlind.push_back(curve);
        listed += (listed.empty() ? "" : ", ") + Utf8(curve);
    }
    // With curves "GR" and "gr" and the argument "Gr", there are two case-blind matches and the
    // name is refused as ambiguous; exactly one case-blind match is taken as the curve.
    if (caseBlind.size() == 1) return caseBlind.front();
    const std::string what = caseBlind.empty() ? "has no curve \"" + Utf8(name) + "\""
                                               : "has curves that differ from \"" + Utf8(name) +
                                                     "\" only in case, so it names none of them";
    RefuseFile(project.Folder().string(), 0,
               "well " + Utf8(well) + " " + what + "; its curves are " + (listed.empty() ? "none" : listed));
}

double NumberArgument(const std::string& text, const char* what)
{
    const NumberReading number = ParseNumber(text);
    if (!number) RefuseArgument(what, '"' + ValidUtf8(text) + "\" " + DescribeNumberFault(number.fault));
    return number.value;
}

}  // namespace orqlog
