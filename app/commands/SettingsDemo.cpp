/*
 * Demo steps that run the grade-level and sand-group dialogs with scripted drivers in place of a
 * user, writing each outcome to the stream. ConfirmLevels installs a recording message box and a
 * GradeLevelDriver for one run of SetupGradeDialog. ChangeGradeLevels calls it three times,
 * listing the levels after the second call. ChooseSandGroups drives the sand-group dialog with
 * chosen strata of grade 1. Nothing here saves the settings.
 */
#include "commands/SettingsDemo.h"

#include "commands/GradeLevelDriver.h"
#include "commands/RecordingMessageBox.h"
#include "commands/SandGroupDriver.h"
#include "commands/SettingsListing.h"
#include "core/CORQLogDataManager.h"
#include "framework/dialog/ModalDriver.h"
#include "project/Project.h"
#include "text/Terminal.h"

namespace orqlog {
namespace {

// Passed where the drivers take the project folder, so their refusals name the demo.
constexpr const char* kWhere = "demo";

// Runs the grade-level dialog with the levels of oil group, sub-layer and unit.
void ConfirmLevels(Project& project, const char* group, const char* stratum, const char* sediment,
                   std::ostream& out)
{
    RecordingMessageBox messages;
    const MessageBoxScope messageScope(messages);
    // Each pair gives a level kind and the level text to choose for it.
    GradeLevelDriver user({{"油组", group}, {"小层", stratum}, {"单元", sediment}}, kWhere);
    const ModalDriverScope userScope(user);
    out << "levels " << Utf8(group) << " / " << Utf8(stratum) << " / " << Utf8(sediment) << ": ";
    if (project.Root().GetGradeManager()->SetupGradeDialog()) {
        out << "confirmed\n";
        return;
    }
    // The recorded message texts explain why the dialog did not confirm.
    out << "refused";
    for (const CString& text : messages.Texts()) out << ", the dialog says " << Utf8(text);
    out << "\n";
}

}  // namespace

void ShowGradeLevels(Project& project, std::ostream& out) { PrintGradeLevels(project.Root(), out); }

void ChangeGradeLevels(Project& project, std::ostream& out)
{
    ConfirmLevels(project, "二级", "一级", "三级", out);
    ConfirmLevels(project, "一级", "二级", "二级", out);
    PrintGradeLevels(project.Root(), out);
    // The steps that follow work on the usual units.
    ConfirmLevels(project, "一级", "二级", "三级", out);
}

void ChooseSandGroups(Project& project, std::ostream& out)
{
    // The first and third sub-layers of the example are sandstone groups.
    CORQLogDataManager& root = project.Root();
    constexpr int kGrade = 1;
    std::vector<CString> names;
    // Indexes past the grade's stratum count are skipped, so a grade with one stratum gives one
    // name, and a grade with none gives an empty list.
    for (const int index : {0, 2}) {
        if (index < root.GetStratumCount(kGrade)) names.push_back(root.GetStratumName(kGrade, index));
    }
    SandGroupDriver user(kGrade, names, kWhere);
    const ModalDriverScope userScope(user);
    // Unlike ConfirmLevels, no message box is recorded here, so only the dialog's result is
    // printed.
    out << (root.SetupSandGroupDlg() ? "confirmed\n" : "cancelled\n");
    PrintSandGroups(root, out);
}

}  // namespace orqlog
