/*
 * Implements `orqlog autostrat`. It checks the well lists, opens the project for change, and
 * drives the automatic-stratification dialog as a scripted user inside a settings change. Any
 * message the dialog shows counts as a failure, and the change is refused unchanged. Otherwise
 * strata.csv is rewritten, the project data is saved and the change is confirmed, in that order.
 * Finally it reports how many valued tops at the deepest grade each compare well of the manager
 * now has.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "commands/Arguments.h"
#include "commands/AutoStratumDriver.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/RecordingMessageBox.h"
#include "commands/SettingsChange.h"
#include "commands/TerminalProgressBar.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "project/StrataTable.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace orqlog {
namespace {

// The wells of a comma-separated list, each a well of the project, none named twice.
std::vector<CString> WellList(Project& project, const std::string& option, const std::string& list)
{
    std::vector<CString> wells;
    std::size_t start = 0;
    // The loop runs once more after the last comma, since start may equal the size, so "A,B,"
    // yields an empty last name and is refused, as are ",A" and an empty list. Trace for "A,B":
    // start 0, comma 1 gives "A"; start 2, comma clamped to 3 gives "B"; start 4 ends the loop.
    while (start <= list.size()) {
        // find gives npos after the last comma; min clamps it to the end so the last name is
        // taken.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        if (name.empty()) RefuseArgument(option, "has an empty well name in \"" + ValidUtf8(list) + "\"");
        const CString well = WellArgument(project, name);
        // Duplicates are compared after conversion to GBK, as the database spells the names.
        if (std::find(wells.begin(), wells.end(), well) != wells.end())
            RefuseArgument(option, "names well \"" + ValidUtf8(name) + "\" twice");
        wells.push_back(well);
        start = comma + 1;
    }
    return wells;
}

// Tops the calculation left at the grade: it cleared each compare well's strata first, so
// every top there is one it wrote.
int TopsOf(CWellDataManager& database, int grade, const CString& well)
{
    const CWellStratum* strata = database.GetWellStratum(grade, well);
    int tops = 0;
    for (int i = 0; strata != nullptr && i < strata->GetStratumCount(); ++i)
        tops += strata->GetData(i)->GetTopDepth() != WELL_NO_VALUE ? 1 : 0;
    return tops;
}

int RunAutostrat(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    if (!args.Has("--standard")) RefuseArgument("--standard", "is required: the standard wells");
    // Exactly one of the two must be given; both together, or neither, is refused.
    if (args.Has("--compare") == args.Has("--compare-rest"))
        RefuseArgument("--compare", "give either --compare with the compare wells or --compare-rest");

    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip, ProjectAccess::Change, err);
    const std::vector<CString> standard = WellList(project, "--standard", args.Value("--standard"));
    const std::vector<CString> compare = args.Has("--compare")
                                             ? WellList(project, "--compare", args.Value("--compare"))
                                             : std::vector<CString>();
    // The driver moves names out of the list of all wells, so a well named in both lists is
    // refused here. With --compare-rest, the rest is taken only after the standard wells have left
    // that list.
    for (const CString& well : compare) {
        if (std::find(standard.begin(), standard.end(), well) != standard.end())
            RefuseArgument("--compare", "names the standard well \"" + Utf8(well) + "\"");
    }

    CORQLogDataManager& root = project.Root();
    CWellDataManager& database = project.Database();
    // strata.csv is written inside the change, so the tops and the settings are one commit.
    SettingsChange change(project, args.Has("--force"));
    {
        // The block confines the message recorder, the progress bar and the driver to the dialog
        // call; they end before strata.csv is written.
        RecordingMessageBox messages;
        const MessageBoxScope messageScope(messages);
        TerminalProgressBar progress(err);
        const ProcessDialogScope progressScope(progress);
        AutoStratumDriver user(standard, compare, args.Has("--compare-rest"));
        const ModalDriverScope userScope(user);
        root.GetAutoStratumManager()->SetupAutoStratumDlg();
        // Any recorded message refuses the run, so neither strata.csv nor the project data is
        // written.
        if (!messages.Texts().empty()) change.RefuseUnchanged("the strata", messages.Texts());
    }
    WriteStrataTable(database, project.Folder() / "strata.csv", EncodingOf(args));
    // Both files are written before Confirm, so the settings commit only together with the tops on
    // disk.
    root.SaveDataToFile();
    change.Confirm();

    const int grade = root.GetGradeMax();
    CAutoStratumManager& manager = *root.GetAutoStratumManager();
    out << "automatic stratification of grade " << grade << " ("
        << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(grade)) << ", "
        << database.GetStratumCount(grade) << " strata) from " << manager.GetStandardArray().GetSize()
        << " standard wells\n";
    // The compare array is read back from the manager, so with --compare-rest it lists the wells
    // the dialog actually took.
    for (const CString& well : manager.GetCompareArray())
        out << "  " << Utf8(well) << ": " << TopsOf(database, grade, well) << " tops written\n";
    return 0;
}

}  // namespace

Command AutostratCommand()
{
    // Exactly one positional, PROJECT; the well lists arrive through options.
    return {
        "autostrat",
        "carry stratum tops from standard wells to compare wells by the trend surface",
        "PROJECT --standard W1,W2,... (--compare W3,... | --compare-rest) [--force] [--encoding gbk]",
        "Chooses the wells in the automatic-stratification dialog and presses its calculate\n"
        "button: every stratum top of the deepest grade is interpolated at each compare well from\n"
        "the standard wells within 200 m (inverse distance to the fourth power), the coarser\n"
        "grades are rebuilt, strata.csv is rewritten and the well lists are saved with the\n"
        "project's settings. A top that is not below the one above it is not written; a compare\n"
        "well with no standard well within 200 m loses its tops at that grade.",
        {EncodingOption(),
         {"--standard", OptionSpec::Arity::One, "the standard wells, separated by commas (at least two)"},
         {"--compare", OptionSpec::Arity::One, "the compare wells, separated by commas"},
         {"--compare-rest", OptionSpec::Arity::Flag, "every well that is no standard well is a compare well"},
         ForceOption()},
        1,
        1,
        RunAutostrat};
}

}  // namespace orqlog
