#include "host/SavedSettingsCheck.h"

#include <string>
#include <vector>

#include "core/CORQLogDataManager.h"
#include "host/InputError.h"
#include "strat/CGradeManager.h"

namespace orqlog {
namespace {

std::vector<CString> SandGroups(const CORQLogDataManager& root)
{
    std::vector<CString> names;
    for (int i = 0; i < root.GetSandGroupCount(); ++i) names.push_back(root.GetSandGroup(i));
    return names;
}

// The files that do not give back what `saved` holds.
std::vector<std::string> Differences(CORQLogDataManager& saved, CORQLogDataManager& reloaded)
{
    std::vector<std::string> files;
    if (saved.GetGradeManager()->GetGradeMap() != reloaded.GetGradeManager()->GetGradeMap()) {
        files.push_back("GradeManager.cfg");
    }
    if (saved.GetGradeGroup() != reloaded.GetGradeGroup() ||
        saved.GetGradeStratum() != reloaded.GetGradeStratum() ||
        saved.GetGradeSediment() != reloaded.GetGradeSediment() ||
        saved.GetGradeFracture() != reloaded.GetGradeFracture()) {
        files.push_back("ORQLogData.cfg");
    }
    if (saved.GetGradeSandGroup() != reloaded.GetGradeSandGroup() ||
        SandGroups(saved) != SandGroups(reloaded)) {
        files.push_back("SandGroup.cfg");
    }
    return files;
}

}  // namespace

void ConfirmSettingsSaved(CORQLogDataManager& saved, const std::filesystem::path& settingsFolder)
{
    CORQLogDataManager reloaded;
    reloaded.SetWellDataMan(saved.GetWellDataManager());
    reloaded.LoadDataFromFile();
    const std::vector<std::string> files = Differences(saved, reloaded);
    if (files.empty()) return;
    std::string listed;
    for (const std::string& file : files) listed += (listed.empty() ? "" : ", ") + file;
    throw InputError(settingsFolder.string(), 0,
                     "the settings could not be saved: " + listed + " does not hold what was confirmed");
}

}  // namespace orqlog
