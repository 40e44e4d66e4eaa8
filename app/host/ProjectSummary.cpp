#include "host/ProjectSummary.h"

#include <filesystem>

#include "core/CORQLogDataManager.h"
#include "host/Project.h"
#include "host/Terminal.h"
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

}  // namespace

void PrintProjectSummary(Project& project, std::ostream& out)
{
    CORQLogDataManager& root = project.Root();
    out << "project        " << project.Folder().string() << "\n";
    out << "wells          " << project.Database().GetWellPosition()->GetDataCount() << "\n";
    out << "grades         ";
    bool any = false;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        const int count = root.GetStratumCount(grade);
        if (count == 0) continue;
        out << (any ? "               " : "") << grade << " " << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(grade))
            << ": " << count << " strata\n";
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
