#include "commands/ProjectSummary.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CORQLogDataManager.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// Every settings file the library keeps under Log/Sys.
constexpr const char* kSettingsFiles[] = {
    "AutoManager.cfg",     "CompareWellData.cfg",   "ExportPetrelWellData.cfg", "FractureParam.cfg",
    "GradeManager.cfg",    "GroupData.cfg",         "ORQLogData.cfg",           "PointSymbolType.cfg",
    "SandGroup.cfg",       "SegmentSymbolType.cfg", "ShootParDQ9.cfg",          "ShootParDQTT.cfg",
    "StandardStratum.cfg", "TextData.cfg",          "WellColumnManager.cfg",
};
constexpr int kGradeCount = 5;

// How many wells have log curves, and the curve names met, in order of first appearance.
void PrintLogSummary(CWellDataManager& database, int wellCount, std::ostream& out)
{
    int logged = 0;
    std::vector<std::string> names;
    for (int well = 0; well < wellCount; ++well) {
        CWellLog* log = database.GetWellLog(well);
        if (!log || log->GetColumnCount() == 0) continue;
        ++logged;
        for (int column = 0; column < log->GetColumnCount(); ++column) {
            const std::string name = Utf8(log->GetColumnName(column));
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    out << "logged wells   " << logged;
    for (std::size_t i = 0; i < names.size(); ++i) out << (i == 0 ? " (" : ", ") << names[i];
    out << (names.empty() ? "\n" : ")\n");
}

}  // namespace

void PrintProjectSummary(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    out << "project        " << project.Folder().string() << "\n";
    const int wellCount = project.Database().GetWellPosition()->GetDataCount();
    out << "wells          " << wellCount << "\n";
    PrintLogSummary(project.Database(), wellCount, out);
    out << "grades         ";
    bool any = false;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        const int count = root.GetStratumCount(grade);
        if (count == 0) continue;
        out << (any ? "               " : "") << grade << " "
            << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(grade)) << ": " << count
            << " strata\n";
        any = true;
    }
    if (!any) out << "none\n";
    const int deepest = root.GetGradeMax();
    out << "deepest grade  ";
    if (deepest < 0) {
        out << "none\n";
    } else {
        out << deepest << " (" << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(deepest)) << ")\n";
    }
    out << "settings       " << project.SettingsFolder().string() << "\n";
    for (const char* file : kSettingsFiles) {
        const bool present = std::filesystem::exists(project.SettingsFolder() / file);
        out << "  " << (present ? "present  " : "missing  ") << file << "\n";
    }
}

}  // namespace orqlog
