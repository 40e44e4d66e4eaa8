#include <charconv>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/SandGroupDriver.h"
#include "commands/SettingsChange.h"
#include "commands/SettingsListing.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/InputError.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "welldb/WellValues.h"

namespace orqlog {
namespace {

constexpr const char* kWhere = "sand-groups";

int ParseGrade(const std::string& text)
{
    int grade = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), grade);
    if (error != std::errc() || end != text.data() + text.size() || grade < 0 || grade >= WELL_GRADE_COUNT) {
        throw InputError(kWhere, 0, "--grade takes a grade from 0 to 4, not \"" + text + "\"");
    }
    return grade;
}

int RunSandGroups(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const bool changing = args.Has("--set") || args.Has("--none");
    if (args.Has("--set") && args.Has("--none")) {
        throw InputError(kWhere, 0, "--set and --none exclude each other");
    }
    if (args.Has("--grade") && !changing) {
        throw InputError(kWhere, 0, "--grade needs --set with the sand groups of that grade, or --none");
    }
    const int givenGrade = args.Has("--grade") ? ParseGrade(args.Value("--grade")) : -1;
    std::vector<CString> names;
    for (const std::string& name : args.Values("--set")) names.push_back(GbkArgument(name, kWhere));

    Project project(args.positionals.at(0), EncodingOf(args), err);
    CORQLogDataManager& root = project.Root();
    if (changing) {
        SettingsChange change(project.SettingsFolder());
        SandGroupDriver user(givenGrade >= 0 ? givenGrade : root.GetGradeSandGroup(), names, kWhere);
        const ModalDriverScope userScope(user);
        if (!root.SetupSandGroupDlg()) throw InputError(kWhere, 0, "the sand groups were not changed");
        root.SaveDataToFile();
        change.Confirm(root);
    }
    PrintSandGroups(root, out);
    return 0;
}

}  // namespace

Command SandGroupsCommand()
{
    return {"sand-groups",
            "show the sand groups, or set them through the sand-group dialog",
            "PROJECT [--grade N] [--set NAME... | --none] [--encoding gbk]",
            "--set picks the level of grade N (0 to 4; the current sand-group grade when --grade is\n"
            "not given) in the dialog, ticks exactly the named strata of that grade and confirms; the\n"
            "project's settings are then saved. A name that is not a stratum at that grade is refused.\n"
            "--none does the same with nothing ticked, leaving the project without sand groups.",
            {EncodingOption(),
             {"--grade", OptionSpec::Arity::One, "grade whose strata are the sand groups"},
             {"--set", OptionSpec::Arity::Many, "the strata that are sand groups"},
             {"--none", OptionSpec::Arity::Flag, "no stratum is a sand group"}},
            1,
            1,
            RunSandGroups};
}

}  // namespace orqlog
