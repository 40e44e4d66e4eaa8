/*
 * Implements the groups command. It prints each well group's picks. With --check it first has the
 * group data manager bring the groups into line with groups.csv, then saves the root's data and
 * confirms the settings change. The project is opened for change only when checking.
 */
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/SettingsChange.h"
#include "commands/ShowTopics.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"

namespace orqlog {
namespace {

int RunGroups(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const bool checking = args.Has("--check");
    // --force only matters when settings are saved, so it is refused unless --check is given.
    if (args.Has("--force") && !checking) RefuseArgument("--force", "only goes with --check");
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip,
                    checking ? ProjectAccess::Change : ProjectAccess::Read, err);
    CORQLogDataManager& root = project.Root();
    if (checking) {
        // CheckData and SaveDataToFile both run inside the change, and Confirm comes only after
        // the save.
        SettingsChange change(project, args.Has("--force"));
        root.GetGroupDataManager()->CheckData();
        root.SaveDataToFile();
        change.Confirm();
    }
    // Printed in both modes, so after --check the listing shows the groups as mirrored and saved.
    PrintWellGroups(root, out);
    return 0;
}

}  // namespace

// Exactly one positional argument, the project folder.
Command GroupsCommand()
{
    return {"groups",
            "show the well groups' picks, or bring them into line with groups.csv",
            "PROJECT [--check [--force]] [--encoding gbk]",
            "The well groups themselves are the rows of groups.csv (group,well); the project's settings\n"
            "keep, per group, the wells picked in it, its first well, angle and well distance.\n"
            "--check mirrors the groups of groups.csv: a new group comes with none of its wells picked,\n"
            "a known one keeps the picks still in it, a group no longer there is dropped; the project's\n"
            "settings are then saved.",
            {EncodingOption(),
             {"--check", OptionSpec::Arity::Flag, "mirror groups.csv's groups and save"},
             ForceOption()},
            1,
            1,
            RunGroups};
}

}  // namespace orqlog
