/*
 * Prints the project summary in order: the folder, the well count, the logged wells with their
 * curve names, the strata per grade, the deepest grade, the group count and the settings folder.
 * It ends with a table of the catalogued settings files. Each file's state comes from the root's
 * settings ledger when the load recorded it, and otherwise from whether the file exists on disk.
 * Labels are padded to 15 columns so the values line up.
 */
#include "commands/ProjectSummary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CORQLogDataManager.h"
#include "core/SettingsFileCatalogue.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// Grades 0 to 4 are counted; a grade with no strata gets no line.
constexpr int kGradeCount = 5;

// How many wells have log curves, and the curve names met, in order of first appearance.
void PrintLogSummary(CWellDataManager& database, int wellCount, std::ostream& out)
{
    int logged = 0;
    std::vector<std::string> names;
    for (int well = 0; well < wellCount; ++well) {
        CWellLog* log = database.GetWellLog(well);
        // A well without a log, or with a log of no columns, is not counted as logged.
        if (!log || log->GetColumnCount() == 0) continue;
        ++logged;
        for (int column = 0; column < log->GetColumnCount(); ++column) {
            const std::string name = Utf8(log->GetColumnName(column));
            // A linear search keeps each name once, in the order first met.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    out << "logged wells   " << logged;
    // For example, curves GR and SP print "logged wells   2 (GR, SP)"; with no curves only the
    // count is printed.
    for (std::size_t i = 0; i < names.size(); ++i) out << (i == 0 ? " (" : ", ") << names[i];
    out << (names.empty() ? "\n" : ")\n");
}

// A settings file as this load found it: absent, good, damaged (with the reason), or present
// but not read, when no part of this version reads that file yet.
std::string SettingsFileState(const CORQLogDataManager& root, const std::filesystem::path& folder,
                              const char* fileName)
{
    // An entry means the load looked at the file, so its recorded state is reported rather than a
    // fresh disk check.
    if (const SettingsFileLedger::Entry* entry = root.GetSettingsFiles().Find(fileName)) {
        if (entry->state == RecordFileState::Absent) return "absent";
        if (entry->state == RecordFileState::Whole) return "good";
        return std::string("damaged: ") + DescribeState(entry->state);
    }
    std::error_code error;
    // symlink_status counts a dangling link as present, and any error reads as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(folder / fileName, error))
               ? "present, not read"
               : "absent";
}

// A table of the settings files: what each holds, its name and its state.
void PrintSettingsFiles(const CORQLogDataManager& root, const std::filesystem::path& folder,
                        std::ostream& out)
{
    // Column widths are the longest description and file name in the catalogue, and each column is
    // followed by two spaces.
    std::size_t holdsWidth = 0;
    std::size_t nameWidth = 0;
    for (const settings::CatalogueEntry& file : settings::Catalogue()) {
        holdsWidth = std::max(holdsWidth, std::strlen(file.description));
        nameWidth = std::max(nameWidth, std::strlen(file.fileName));
    }
    const auto row = [&](const std::string& holds, const std::string& name, const std::string& state) {
        out << "  " << holds << std::string(holdsWidth - holds.size() + 2, ' ') << name
            << std::string(nameWidth - name.size() + 2, ' ') << state << "\n";
    };
    row("what it holds", "file", "state");
    for (const settings::CatalogueEntry& file : settings::Catalogue())
        row(file.description, file.fileName, SettingsFileState(root, folder, file.fileName));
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
        // Lines after the first are indented 15 spaces, under the "grades" label.
        out << (any ? "               " : "") << grade << " "
            << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(grade)) << ": " << count
            << " strata\n";
        any = true;
    }
    if (!any) out << "none\n";
    // A negative value means the project has no grade.
    const int deepest = root.GetGradeMax();
    out << "deepest grade  ";
    if (deepest < 0) {
        out << "none\n";
    } else {
        out << deepest << " (" << Utf8(CWellDataManager::ConvertStratumGradeToStratumType(deepest)) << ")\n";
    }
    out << "well groups    " << project.Database().GetWellGroupManager()->GetGroupCount() << "\n";
    out << "settings       " << project.SettingsFolder().string() << "\n";
    PrintSettingsFiles(root, project.SettingsFolder(), out);
}

}  // namespace orqlog
