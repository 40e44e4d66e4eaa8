/*
 * Runs the automatic-stratification dialog on the example crest with a scripted user. The user
 * puts the five standard wells and the four infill wells into the dialog's lists. The code then
 * prints each infill well's first top at the deepest grade, before and after the run. Message
 * boxes raised by the dialog are recorded and echoed to the output. Both scopes are declared
 * before SetupAutoStratumDlg, so they cover the whole call.
 */
#include "commands/AutoStratumDemo.h"

#include <iomanip>
#include <vector>

#include "commands/AutoStratumDriver.h"
#include "commands/RecordingMessageBox.h"
#include "core/CORQLogDataManager.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// The example's crest: wells drilled on the grid and the infill wells between them.
const std::vector<CString>& StandardWells()
{
    static const std::vector<CString> wells = {"北3-3", "北3-4", "北4-3", "北4-4", "北4-5"};
    return wells;
}

const std::vector<CString>& InfillWells()
{
    static const std::vector<CString> wells = {"北3-3A", "北3-4A", "北4-3A", "北4-4A"};
    return wells;
}

double FirstTop(CWellDataManager& database, int grade, const CString& well)
{
    const CWellStratum* strata = database.GetWellStratum(grade, well);
    // A well with no strata at the grade, or with an empty stratum list, reads as 0.0, so the
    // table still has a number for it.
    return strata != nullptr && strata->GetStratumCount() > 0 ? strata->GetData(0)->GetTopDepth() : 0.0;
}

}  // namespace

void CarryTopsToInfillWells(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    CWellDataManager& database = project.Database();
    const int grade = root.GetGradeMax();
    const CString firstUnit = root.GetStratumName(grade, 0);
    std::vector<double> before;
    // The tops are read before the dialog runs, because the calculation rewrites them in the
    // database.
    for (const CString& well : InfillWells()) before.push_back(FirstTop(database, grade, well));

    RecordingMessageBox messages;
    const MessageBoxScope messageScope(messages);
    // false: the compare list is exactly the infill wells, not every well left over.
    AutoStratumDriver user(StandardWells(), InfillWells(), false);
    const ModalDriverScope userScope(user);
    root.GetAutoStratumManager()->SetupAutoStratumDlg();
    for (const CString& text : messages.Texts()) out << "the dialog says " << Utf8(text) << "\n";

    out << "top of " << Utf8(firstUnit) << " (grade " << grade
        << "), interpreted -> from the standard wells:\n"
        << std::fixed << std::setprecision(2);
    // before was filled in the order of InfillWells(), so index i pairs each well with its earlier
    // top.
    for (std::size_t i = 0; i < InfillWells().size(); ++i) {
        const CString& well = InfillWells()[i];
        out << "  " << Utf8(well) << "  " << before[i] << " -> " << FirstTop(database, grade, well) << " m\n";
    }
}

}  // namespace orqlog
