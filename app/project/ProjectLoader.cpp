#include "project/ProjectLoader.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/InputError.h"
#include "framework/GbkText.h"
#include "project/CsvTable.h"
#include "project/LasLoader.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

std::string Shown(const std::string& gbkText) { return "\"" + gbk::ToUtf8(gbkText) + "\""; }

// The database keeps names in fixed fields and cuts longer ones, on storing and on look-up
// alike, so two long names that share their first bytes would silently become one well or
// stratum. `what` names the field for the message, `kind` what the name stands for.
const std::string& NameField(const CsvTable& table, const CsvTable::Row& row, int column, const char* what,
                             const char* kind)
{
    const std::string& name = row.fields[static_cast<std::size_t>(column)];
    if (name.size() > CWellNameText::kCapacity) {
        throw InputError(table.Path().string(), row.line,
                         std::string(what) + " name " + Shown(name) + " is longer than the " +
                             std::to_string(CWellNameText::kCapacity) + " bytes a " + kind +
                             " name can hold (it takes " + std::to_string(name.size()) + " in GBK)");
    }
    return name;
}

// A depth or thickness as large as the database's no-value marker would read back as unset.
double DepthField(const CsvTable& table, const CsvTable::Row& row, int column)
{
    const double value = table.Number(row, column);
    if (std::fabs(value) >= WELL_NO_VALUE) {
        std::ostringstream message;
        message.precision(17);
        message << table.ShowField(row, column) << ", which is at or beyond the no-value marker "
                << WELL_NO_VALUE << " and would read as unset";
        throw InputError(table.Path().string(), row.line, message.str());
    }
    return value;
}

void LoadWellHeads(const CsvTable& table, CWellDataManager& database)
{
    const int name = table.RequireColumn("name");
    const int x = table.RequireColumn("x");
    const int y = table.RequireColumn("y");
    const int z = table.RequireColumn("z");
    CWellPosition& positions = *database.GetWellPosition();
    for (const CsvTable::Row& row : table.Rows()) {
        const std::string& wellName = NameField(table, row, name, "well", "well");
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
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + WELL_GRADE_COUNT) return text[0] - '0';
    const int grade = CWellDataManager::ConvertStratumTypeToStratumGrade(text.c_str());
    if (grade < 0) {
        throw InputError(table.Path().string(), row.line,
                         "grade " + Shown(text) + " is neither 0 to 4 nor one of the five level texts");
    }
    return grade;
}

struct StrataColumns {
    int well;
    int grade;
    int stratum;
    int parent;
    int top;
    int thickness;
};

// One line of strata.csv, checked on its own; the parent is looked up once the catalogue of the
// grade above is complete.
struct StratumRow {
    int line = 0;
    std::string well;
    int grade = 0;
    std::string name;
    std::string parent;
    double top = 0.0;
    double thickness = 0.0;
};

StratumRow ReadStratumRow(const CsvTable& table, const CsvTable::Row& row, const StrataColumns& columns,
                          const CWellPosition& wells)
{
    const std::string file = table.Path().string();
    StratumRow result;
    result.line = row.line;
    result.well = NameField(table, row, columns.well, "well", "well");
    if (wells.FindData(result.well.c_str()) < 0) {
        throw InputError(file, row.line, "well " + Shown(result.well) + " is not in wells.csv");
    }
    result.grade = ParseGrade(table, row, columns.grade);
    result.name = NameField(table, row, columns.stratum, "stratum", "stratum");
    if (result.name.empty()) throw InputError(file, row.line, "the stratum name is empty");
    result.parent = NameField(table, row, columns.parent, "parent", "stratum");
    if (result.grade == 0 && !result.parent.empty()) {
        throw InputError(
            file, row.line,
            "grade 0 strata have no parent; leave the parent of " + Shown(result.name) + " empty");
    }
    if (result.grade > 0 && result.parent.empty()) {
        throw InputError(file, row.line,
                         "stratum " + Shown(result.name) + " is at grade " + std::to_string(result.grade) +
                             " and needs a parent, a stratum of grade " + std::to_string(result.grade - 1));
    }
    result.top = DepthField(table, row, columns.top);
    result.thickness = DepthField(table, row, columns.thickness);
    if (result.thickness < 0) throw InputError(file, row.line, "the thickness is negative");
    return result;
}

// The catalogue: strata in order of first appearance per grade, coarse grades first so that
// every parent exists before its children.
void BuildCatalogue(const CsvTable& table, const std::vector<StratumRow>& rows, CStratumManager& catalogue)
{
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        for (const StratumRow& row : rows) {
            if (row.grade != grade) continue;
            int parentIndex = -1;
            if (grade > 0) {
                parentIndex = catalogue.FindStratum(grade - 1, row.parent.c_str());
                if (parentIndex < 0) {
                    throw InputError(table.Path().string(), row.line,
                                     "parent " + Shown(row.parent) + " is not a stratum of the grade above");
                }
            }
            const int index = catalogue.FindStratum(grade, row.name.c_str());
            if (index >= 0 && catalogue.GetParentIndexOfStratum(grade, index) != parentIndex) {
                throw InputError(
                    table.Path().string(), row.line,
                    "stratum " + Shown(row.name) + " was given another parent on an earlier line");
            }
            catalogue.AddStratum(grade, row.name.c_str(), parentIndex);
        }
    }
}

void LoadStrata(const CsvTable& table, CWellDataManager& database)
{
    const StrataColumns columns{table.RequireColumn("well"),    table.RequireColumn("grade"),
                                table.RequireColumn("stratum"), table.RequireColumn("parent"),
                                table.RequireColumn("top"),     table.RequireColumn("thickness")};
    std::vector<StratumRow> rows;
    for (const CsvTable::Row& row : table.Rows()) {
        rows.push_back(ReadStratumRow(table, row, columns, *database.GetWellPosition()));
    }
    BuildCatalogue(table, rows, *database.GetStratumManager());

    for (const StratumRow& row : rows) {
        CWellStratum& strata = database.AddWellData(row.well.c_str()).CreateWellStratum(row.grade);
        strata.Synchronize();
        WELLSTRATUM* record = strata.GetDataByName(row.name.c_str());
        if (record->GetTopDepth() != WELL_NO_VALUE) {
            throw InputError(table.Path().string(), row.line, "the well has this stratum on an earlier line");
        }
        record->SetTopDepth(row.top);
        record->SetThick(row.thickness);
    }
}

// Whether the folder has an entry of that name, even a link that leads nowhere: reading it then
// says what is wrong, where asking whether it is a file would throw for a link loop.
bool HasEntry(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

void LoadProjectFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw InputError(folder.string(), 0, "no such project folder");
    const std::filesystem::path heads = folder / "wells.csv";
    if (!HasEntry(heads)) throw InputError(heads.string(), 0, "the project has no well-head table");
    LoadWellHeads(CsvTable::Read(heads, encoding), database);

    const std::filesystem::path strata = folder / "strata.csv";
    if (HasEntry(strata)) LoadStrata(CsvTable::Read(strata, encoding), database);

    // A las entry that is no readable folder is reported by the folder's loader and skipped.
    const std::filesystem::path las = folder / "las";
    if (HasEntry(las)) LoadLasFolder(las, encoding, database, warnings);
}

}  // namespace orqlog
