/*
 * Implements the grades command. Without --set it opens the project read-only and prints the grade
 * levels. With --set it opens the project for change and installs a GradeLevelDriver and a
 * recording message box. It then runs the grade dialog, saves the root's data and confirms the
 * settings change. A dialog that does not succeed is refused through RefuseUnchanged, with the
 * texts of the message boxes it showed.
 */
#include "commands/Commands.h"
#include "commands/GradeLevelDriver.h"
#include "commands/ProjectOptions.h"
#include "commands/RecordingMessageBox.h"
#include "commands/SettingsChange.h"
#include "commands/SettingsListing.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "text/Terminal.h"

namespace orqlog {
namespace {

// Help text with Chinese examples must stay UTF-8, while plain literals compile to GBK.
std::string Details()
{
    // In C++20 u8 literals are char8_t arrays, so the cast turns them back into a char pointer for
    // std::string; the bytes stay UTF-8.
    return reinterpret_cast<const char*>(
        u8"Each unit kind of the project's grade levels (油组, 小层, 单元) is given a level from\n"
        u8"一级 to 五级, for example: --set 油组=一级 小层=二级 单元=三级\n"
        u8"The dialog refuses levels that get coarser from oil group to sub-layer to unit: its\n"
        u8"message is printed, nothing is saved and the status is 1. A confirmed change saves\n"
        u8"GradeManager.cfg and the root's settings.");
}

int RunGrades(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const std::vector<LevelChoice> choices = ParseLevelChoices(args.Values("--set"));
    // --force only lets a damaged settings file be replaced when saving, and nothing is saved
    // without --set.
    if (args.Has("--force") && choices.empty()) RefuseArgument("--force", "only goes with --set");
    // Log curves are skipped because grade levels need none; the project is opened for change only
    // when levels are given.
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip,
                    choices.empty() ? ProjectAccess::Read : ProjectAccess::Change, err);
    CORQLogDataManager& root = project.Root();
    if (choices.empty()) {
        PrintGradeLevels(root, out);
        return 0;
    }

    // The change is opened before the dialog runs and committed only at Confirm, so a refusal in
    // between leaves the settings as they were.
    SettingsChange change(project, args.Has("--force"));
    RecordingMessageBox messages;
    // Both scopes must outlive SetupGradeDialog: while they live, message boxes are answered by
    // `messages` and the modal dialog is driven by `user` rather than waiting for a person.
    const MessageBoxScope messageScope(messages);
    GradeLevelDriver user(choices, project.Folder().string());
    const ModalDriverScope userScope(user);
    // False when the dialog ends without a confirmed change, for example levels that get coarser;
    // the recorded box texts give the reason.
    if (!root.GetGradeManager()->SetupGradeDialog())
        change.RefuseUnchanged("the grade levels", messages.Texts());
    // The dialog saved the levels; the root's grades that follow from them go with its settings.
    root.SaveDataToFile();
    change.Confirm();
    PrintGradeLevels(root, out);
    return 0;
}

}  // namespace

// The two 1s bound the positional arguments to exactly one, the project folder.
Command GradesCommand()
{
    return {"grades",
            "show the grade levels, or change them through the grade-level dialog",
            "PROJECT [--set UNIT=LEVEL... [--force]] [--encoding gbk]",
            Details(),
            {EncodingOption(),
             {"--set", OptionSpec::Arity::Many, "UNIT=LEVEL pairs to confirm in the dialog"},
             ForceOption()},
            1,
            1,
            RunGrades};
}

}  // namespace orqlog
