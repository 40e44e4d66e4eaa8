#include "host/ProjectLoader.h"

#include <map>
#include <string>

#include "framework/GbkText.h"
#include "host/CsvTable.h"
#include "host/InputError.h"
#include "host/LasLoader.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

constexpr int kGradeCount = 5;

std::string Shown(const std::string& gbkText) { return "\"" + gbk::ToUtf8(gbkText) + "\""; }

void LoadWellHeads(const CsvTable& table, CWellDataManager& database)
{
    const int name = table.RequireColumn("name");
    const int x = table.RequireColumn("x");
    const int y = table.RequireColumn("y");
    const int z = table.RequireColumn("z");
    CWellPosition& positions = *database.GetWellPosition();
    for (const CsvTable::Row& row : table.Rows()) {
        const std::string& wellName = row.fields[static_cast<std::size_t>(name)];
        if (wellName.empty()) throw InputError(table.Path().string(), row.line, "the well name is empty");
        if (positions.FindData(wellName.c_str()) >= 0) {
            throw InputError(table.Path().string(), row.line, "well " + Shown(wellName) + " is listed twice");
        }
        WELLPOSITION record;
        record.SetName(wellName.c_str());
        record.m_dX = table.Number(row, x);
        record.m_dY = table.Number(row, y);
        record.m_dZ = table.Number(row, z);
        positions.AddData(record);
        database.AddWellData(wellName.c_str());
    }
}

int ParseGrade(const CsvTable& table, const CsvTable::Row& row, int column)
{
    const std::string& text = row.fields[static_cast<std::size_t>(column)];
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kGradeCount) return text[0] - '0';
    const int grade = CWellDataManager::ConvertStratumTypeToStratumGrade(text.c_str());
    if (grade < 0) {
        throw InputError(table.Path().string(), row.line,
                         "grade " + Shown(text) + " is neither 0 to 4 nor one of the five level texts");
    }
    return grade;
}

struct StratumRow {
    const CsvTable::Row* row;
    int grade;
};

// The catalogue: strata in order of first appearance per grade, coarse grades first so that
// every parent exists before its children.
void BuildCatalogue(const CsvTable& table, const std::vector<StratumRow>& rows, int stratum, int parent,
                    CWellDataManager& database)
{
    CStratumManager& catalogue = *database.GetStratumManager();
    for (int grade = 0; grade < kGradeCount; ++grade) {
        for (const StratumRow& entry : rows) {
            if (entry.grade != grade) continue;
            const std::string& name = entry.row->fields[static_cast<std::size_t>(stratum)];
            const std::string& parentName = entry.row->fields[static_cast<std::size_t>(parent)];
            if (name.empty()) throw InputError(table.Path().string(), entry.row->line, "the stratum name is empty");
            int parentIndex = -1;
            if (!parentName.empty()) {
                parentIndex = grade > 0 ? catalogue.FindStratum(grade - 1, parentName.c_str()) : -1;
                if (parentIndex < 0) {
                    throw InputError(table.Path().string(), entry.row->line,
                                     "parent " + Shown(parentName) + " is not a stratum of the grade above");
                }
            }
            const int index = catalogue.FindStratum(grade, name.c_str());
            if (index >= 0 && parentIndex >= 0 && catalogue.GetParentIndexOfStratum(grade, index) >= 0 &&
                catalogue.GetParentIndexOfStratum(grade, index) != parentIndex) {
                throw InputError(table.Path().string(), entry.row->line,
                                 "stratum " + Shown(name) + " was given another parent on an earlier line");
            }
            catalogue.AddStratum(grade, name.c_str(), parentIndex);
        }
    }
}

void LoadStrata(const CsvTable& table, CWellDataManager& database)
{
    const int well = table.RequireColumn("well");
    const int gradeColumn = table.RequireColumn("grade");
    const int stratum = table.RequireColumn("stratum");
    const int parent = table.RequireColumn("parent");
    const int top = table.RequireColumn("top");
    const int thickness = table.RequireColumn("thickness");

    std::vector<StratumRow> rows;
    for (const CsvTable::Row& row : table.Rows()) {
        const std::string& wellName = row.fields[static_cast<std::size_t>(well)];
        if (database.GetWellPosition()->FindData(wellName.c_str()) < 0) {
            throw InputError(table.Path().string(), row.line, "well " + Shown(wellName) + " is not in wells.csv");
        }
        rows.push_back({&row, ParseGrade(table, row, gradeColumn)});
    }
    BuildCatalogue(table, rows, stratum, parent, database);

    for (const StratumRow& entry : rows) {
        const CsvTable::Row& row = *entry.row;
        const double topDepth = table.Number(row, top);
        const double thick = table.Number(row, thickness);
        if (thick < 0) throw InputError(table.Path().string(), row.line, "the thickness is negative");
        CWellStratum& strata = database.AddWellData(row.fields[static_cast<std::size_t>(well)].c_str())
                                   .CreateWellStratum(entry.grade);
        strata.Synchronize();
        WELLSTRATUM* record = strata.GetDataByName(row.fields[static_cast<std::size_t>(stratum)].c_str());
        if (record->GetTopDepth() != WELL_NO_VALUE) {
            throw InputError(table.Path().string(), row.line, "the well has this stratum on an earlier line");
        }
        record->SetTopDepth(topDepth);
        record->SetThick(thick);
    }
}

}  // namespace

void LoadProjectFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings)
{
    if (!std::filesystem::is_directory(folder)) throw InputError(folder.string(), 0, "no such project folder");
    const std::filesystem::path heads = folder / "wells.csv";
    if (!std::filesystem::exists(heads)) throw InputError(heads.string(), 0, "the project has no well-head table");
    LoadWellHeads(CsvTable::Read(heads, encoding), database);

    const std::filesystem::path strata = folder / "strata.csv";
    if (std::filesystem::exists(strata)) LoadStrata(CsvTable::Read(strata, encoding), database);

    const std::filesystem::path las = folder / "las";
    if (std::filesystem::is_directory(las)) LoadLasFolder(las, encoding, database, warnings);
}

}  // namespace orqlog
