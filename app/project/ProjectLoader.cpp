#include "project/ProjectLoader.h"

#include <string>
#include <vector>

#include "diagnostics/Refusal.h"
#include "project/CsvTable.h"
#include "project/LasLoader.h"
#include "project/LayerTables.h"
#include "project/TableNames.h"
#include "project/WellGroupTable.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

void LoadWellHeads(const CsvTable& table, CWellDataManager& database)
{
    const int name = table.RequireColumn("name");
    const int x = table.RequireColumn("x");
    const int y = table.RequireColumn("y");
    const int z = table.RequireColumn("z");
    CWellPosition& positions = *database.GetWellPosition();
    for (const CsvTable::Row& row : table.Rows()) {
        const std::string& wellName = NameField(table, row, name, "well", "well");
        if (wellName.empty()) RefuseFile(table.Path().string(), row.line, "the well name is empty");
        if (positions.FindData(wellName.c_str()) >= 0) {
            RefuseFile(table.Path().string(), row.line, "well " + QuotedName(wellName) + " is listed twice");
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
        RefuseFile(table.Path().string(), row.line,
                   "grade " + QuotedName(text) + " is neither 0 to 4 nor one of the five level texts");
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
// grade above is complete. The names are the table's own fields (the table outlives the rows),
// as a large field has millions of rows.
struct StratumRow {
    int line = 0;
    const std::string* well = nullptr;
    int wellIndex = -1;
    int grade = 0;
    const std::string* name = nullptr;
    const std::string* parent = nullptr;
    double top = 0.0;
    double thickness = 0.0;
    int catalogueIndex = -1;  // the stratum's place at its grade, once the catalogue is built
};

// `previous` is the row read before, if any: a well's rows usually follow one another, and
// taking its well from there spares a look-up per row.
StratumRow ReadStratumRow(const CsvTable& table, const CsvTable::Row& row, const StrataColumns& columns,
                          const CWellPosition& wells, const StratumRow* previous)
{
    const auto fail = [&](const std::string& message) {
        RefuseFile(table.Path().string(), row.line, message);
    };
    StratumRow result;
    result.line = row.line;
    const std::string& well = NameField(table, row, columns.well, "well", "well");
    result.well = &well;
    result.wellIndex =
        previous != nullptr && *previous->well == well ? previous->wellIndex : wells.FindData(well.c_str());
    if (result.wellIndex < 0) fail("well " + QuotedName(well) + " is not in wells.csv");
    result.grade = ParseGrade(table, row, columns.grade);
    const std::string& name = NameField(table, row, columns.stratum, "stratum", "stratum");
    result.name = &name;
    if (name.empty()) fail("the stratum name is empty");
    const std::string& parent = NameField(table, row, columns.parent, "parent", "stratum");
    result.parent = &parent;
    if (result.grade == 0 && !parent.empty()) {
        fail("grade 0 strata have no parent; leave the parent of " + QuotedName(name) + " empty");
    }
    if (result.grade > 0 && parent.empty()) {
        fail("stratum " + QuotedName(name) + " is at grade " + std::to_string(result.grade) +
             " and needs a parent, a stratum of grade " + std::to_string(result.grade - 1));
    }
    result.top = table.Number(row, columns.top);
    result.thickness = table.Number(row, columns.thickness);
    if (result.thickness < 0) fail("the thickness is negative");
    return result;
}

// The catalogue: strata in order of first appearance per grade, coarse grades first so that
// every parent exists before its children. Each row learns its stratum's place.
void BuildCatalogue(const CsvTable& table, std::vector<StratumRow>& rows, CStratumManager& catalogue)
{
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        for (StratumRow& row : rows) {
            if (row.grade != grade) continue;
            int parentIndex = -1;
            if (grade > 0) {
                parentIndex = catalogue.FindStratum(grade - 1, row.parent->c_str());
                if (parentIndex < 0) {
                    RefuseFile(table.Path().string(), row.line,
                               "parent " + QuotedName(*row.parent) + " is not a stratum of the grade above");
                }
            }
            const int index = catalogue.FindStratum(grade, row.name->c_str());
            if (index >= 0 && catalogue.GetParentIndexOfStratum(grade, index) != parentIndex) {
                RefuseFile(
                    table.Path().string(), row.line,
                    "stratum " + QuotedName(*row.name) + " was given another parent on an earlier line");
            }
            row.catalogueIndex = catalogue.AddStratum(grade, row.name->c_str(), parentIndex);
        }
    }
}

void LoadStrata(const CsvTable& table, CWellDataManager& database)
{
    const StrataColumns columns{table.RequireColumn("well"),    table.RequireColumn("grade"),
                                table.RequireColumn("stratum"), table.RequireColumn("parent"),
                                table.RequireColumn("top"),     table.RequireColumn("thickness")};
    std::vector<StratumRow> rows;
    rows.reserve(table.Rows().size());
    for (const CsvTable::Row& row : table.Rows()) {
        const StratumRow* previous = rows.empty() ? nullptr : &rows.back();
        rows.push_back(ReadStratumRow(table, row, columns, *database.GetWellPosition(), previous));
    }
    BuildCatalogue(table, rows, *database.GetStratumManager());

    // The catalogue is complete before any well gets a stratum table, so every table is made
    // mirroring it and a row finds its record at its stratum's catalogue index. A well's data is
    // looked up once for each run of its rows.
    int wellIndex = -1;
    CWellData* well = nullptr;
    for (const StratumRow& row : rows) {
        if (row.wellIndex != wellIndex) {
            wellIndex = row.wellIndex;
            well = &database.AddWellData(row.well->c_str());
        }
        WELLSTRATUM* record = well->CreateWellStratum(row.grade).GetData(row.catalogueIndex);
        if (record->GetTopDepth() != WELL_NO_VALUE) {
            RefuseFile(table.Path().string(), row.line, "the well has this stratum on an earlier line");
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

void LoadProjectTables(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        RefuseFile(folder.string(), 0, "no such project folder");
    const std::filesystem::path heads = folder / "wells.csv";
    if (!HasEntry(heads)) RefuseFile(heads.string(), 0, "the project has no well-head table");
    LoadWellHeads(CsvTable::Read(heads, encoding), database);

    const std::filesystem::path strata = folder / "strata.csv";
    if (HasEntry(strata)) LoadStrata(CsvTable::Read(strata, encoding), database);

    const std::filesystem::path groups = folder / "groups.csv";
    if (HasEntry(groups)) LoadWellGroups(CsvTable::Read(groups, encoding), database);

    const std::filesystem::path layerSystem = folder / "layer-system.csv";
    if (HasEntry(layerSystem)) LoadLayerSystem(CsvTable::Read(layerSystem, encoding), database);
    const std::filesystem::path layers = folder / "layers.csv";
    if (HasEntry(layers)) LoadLayers(CsvTable::Read(layers, encoding), database);
}

void LoadProjectCurves(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings)
{
    // A las entry that is no readable folder is reported by the folder's loader and skipped.
    const std::filesystem::path las = folder / "las";
    if (HasEntry(las)) LoadLasFolder(las, encoding, database, warnings);
}

void LoadProjectFolder(const std::filesystem::path& folder, TextEncoding encoding, CWellDataManager& database,
                       std::ostream& warnings)
{
    LoadProjectTables(folder, encoding, database);
    LoadProjectCurves(folder, encoding, database, warnings);
}

}  // namespace orqlog
