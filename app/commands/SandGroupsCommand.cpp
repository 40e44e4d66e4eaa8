/*
 * Runs the sand-groups command: it cross-checks --grade, --set, --none and --force, then opens the
 * project read-only to list or for change to set. When setting, a SettingsChange is made first,
 * then a recording message box and a SandGroupDriver are installed for the span of
 * SetupSandGroupDlg, so the dialog is answered by the driver rather than a person. A dialog that
 * ends without confirming is refused with the texts it showed; otherwise the root is saved and the
 * change confirmed. In both modes the sand groups are printed last.
 */
#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/RecordingMessageBox.h"
#include "commands/SandGroupDriver.h"
#include "commands/SettingsChange.h"
#include "commands/SettingsListing.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "text/NumberText.h"
#include "text/TextEncoding.h"
#include "welldb/WellValues.h"

namespace orqlog {
namespace {

constexpr const char* kNames = "--set";

int ParseGrade(const std::string& text)
{
    // Only whole numbers from 0 up to but not including WELL_GRADE_COUNT pass: "2.5" fails the int
    // round-trip and "-1" fails the lower bound.
    const NumberReading grade = ParseNumber(text);
    if (!grade || grade.value != static_cast<int>(grade.value) || grade.value < 0 ||
        grade.value >= WELL_GRADE_COUNT) {
        RefuseArgument("--grade", "takes a grade from 0 to 4, not \"" + ValidUtf8(text) + "\"");
    }
    return static_cast<int>(grade.value);
}

int RunSandGroups(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    // With --none, no names are gathered below, so the driver ticks nothing.
    const bool changing = args.Has("--set") || args.Has("--none");
    if (args.Has("--set") && args.Has("--none")) {
        RefuseArgument("--none", "excludes --set");
    }
    if (args.Has("--grade") && !changing) {
        RefuseArgument("--grade", "needs --set with the sand groups of that grade, or --none");
    }
    // -1 stands for "no grade given", and the driver is then given the root's current sand-group
    // grade.
    const int givenGrade = args.Has("--grade") ? ParseGrade(args.Value("--grade")) : -1;
    std::vector<CString> names;
    for (const std::string& name : args.Values("--set")) names.push_back(GbkArgument(name, kNames));

    // --force only matters to SettingsChange, which is made only when changing.
    if (args.Has("--force") && !changing) RefuseArgument("--force", "only goes with --set or --none");

    // Change access is asked for only when changing, since SettingsChange refuses a project not
    // opened for change.
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip,
                    changing ? ProjectAccess::Change : ProjectAccess::Read, err);
    CORQLogDataManager& root = project.Root();
    if (changing) {
        // Made before the dialog runs, so damaged settings are refused and the settings files are
        // read into the snapshot before anything is saved.
        SettingsChange change(project, args.Has("--force"));
        RecordingMessageBox messages;
        // Message boxes raised by the dialog are recorded instead of shown, so a refusal can quote
        // them.
        const MessageBoxScope messageScope(messages);
        // Example: with no --grade and a current sand-group grade of 1, the driver picks the level
        // of grade 1.
        SandGroupDriver user(givenGrade >= 0 ? givenGrade : root.GetGradeSandGroup(), names,
                             project.Folder().string());
        const ModalDriverScope userScope(user);
        if (!root.SetupSandGroupDlg()) change.RefuseUnchanged("the sand groups", messages.Texts());
        // The save falls inside the change's commit, and Confirm then commits it and checks that
        // the files read back.
        root.SaveDataToFile();
        change.Confirm();
    }
    // Printed after Confirm, so the listing shows the settings as saved.
    PrintSandGroups(root, out);
    return 0;
}

}  // namespace

Command SandGroupsCommand()
{
    return {"sand-groups",
            "show the sand groups, or set them through the sand-group dialog",
            "PROJECT [--grade N] [--set NAME... | --none] [--force] [--encoding gbk]",
            "--set picks the level of grade N (0 to 4; the current sand-group grade when --grade is\n"
            "not given) in the dialog, ticks exactly the named strata of that grade and confirms; the\n"
            "project's settings are then saved. A name that is not a stratum at that grade is refused.\n"
            "--none does the same with nothing ticked, leaving the project without sand groups.",
            {EncodingOption(),
             {"--grade", OptionSpec::Arity::One, "grade whose strata are the sand groups"},
             {"--set", OptionSpec::Arity::Many, "the strata that are sand groups"},
             {"--none", OptionSpec::Arity::Flag, "no stratum is a sand group"},
             ForceOption()},
            1,
            1,
            RunSandGroups};
}

}  // namespace orqlog
