/*
 * Loads and writes a project's layers: LoadLayerSystem builds the layer catalogue from
 * layer-system.csv, LoadLayers fills each well's per-grade layer records from layers.csv, and
 * WriteLayerTable writes those records back. The catalogue must be complete before LoadLayers
 * runs, since EnsureLayerTables sizes each well's tables by the catalogue's counts at that moment.
 * Each row is stored as soon as it is read, so a refused row leaves the earlier rows in the
 * database.
 */
#include "project/LayerTables.h"

#include <cmath>
#include <string>

#include "diagnostics/Refusal.h"
#include "project/CsvTableWriter.h"
#include "project/TableNames.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace orqlog {
namespace {

// Only a grade of exactly 0 or 1 passes, so "0.5" or "2" is refused at the row's line and the cast
// yields 0 or 1.
int LayerGrade(const CsvTable& table, const CsvTable::Row& row, int column)
{
    const double grade = table.Number(row, column);
    if (grade != 0.0 && grade != 1.0)
        RefuseFile(table.Path().string(), row.line,
                   std::string("layers have grade 0 or 1, not ") + table.ShowField(row, column));
    return static_cast<int>(grade);
}

// Thicknesses are differences of depths and carry their rounding noise; a millimetre is finer
// than any depth a geologist reads, and keeps the table readable.
double ToMillimetre(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

// Rows are added in file order, so a parent is found only among grade 0 layers on earlier lines. A
// grade 1 row with an empty parent is stored with parent index -1.
void LoadLayerSystem(const CsvTable& table, CWellDataManager& database)
{
    const int gradeColumn = table.RequireColumn("grade");
    const int layerColumn = table.RequireColumn("layer");
    const int parentColumn = table.RequireColumn("parent");
    CGradeCatalogue& catalogue = *database.GetLayerCatalogue();
    for (const CsvTable::Row& row : table.Rows()) {
        const auto fail = [&](const std::string& message) {
            RefuseFile(table.Path().string(), row.line, message);
        };
        const int grade = LayerGrade(table, row, gradeColumn);
        const std::string& name = NameField(table, row, layerColumn, "layer", "layer");
        if (name.empty()) fail("the layer name is empty");
        if (name.find_first_of(",\"") != std::string::npos) fail("a layer name holds no comma or quote");
        const std::string& parent = row.fields[static_cast<std::size_t>(parentColumn)];
        int parentIndex = -1;
        if (!parent.empty()) {
            if (grade == 0)
                fail(std::string("grade 0 layers have no parent; leave the parent of ") + QuotedName(name) +
                     " empty");
            parentIndex = catalogue.Find(0, parent.c_str());
            if (parentIndex < 0)
                fail(std::string("parent ") + QuotedName(parent) + " is no grade 0 layer on an earlier line");
        }
        // A name is unique within its grade: "A" at grade 0 and "A" at grade 1 are two layers, but
        // a second "A" at grade 0 is refused.
        if (catalogue.Find(grade, name.c_str()) >= 0)
            fail(std::string("layer ") + QuotedName(name) + " is on an earlier line");
        catalogue.Add(grade, name.c_str(), parentIndex);
    }
}

// Each grade's table gets one record per catalogue layer at that grade, so record index i stands
// for catalogue layer i.
void EnsureLayerTables(CWellDataManager& database, const char* wellName)
{
    CWellData& well = database.AddWellData(wellName);
    for (int grade = 0; grade < WELL_LAYER_GRADE_COUNT; ++grade)
        well.CreateWellLayer(grade, database.GetLayerCount(grade));
}

void LoadLayers(const CsvTable& table, CWellDataManager& database)
{
    const int wellColumn = table.RequireColumn("well");
    const int gradeColumn = table.RequireColumn("grade");
    const int layerColumn = table.RequireColumn("layer");
    const int topColumn = table.RequireColumn("top");
    const int thickColumn = table.RequireColumn("thickness");
    for (const CsvTable::Row& row : table.Rows()) {
        const auto fail = [&](const std::string& message) {
            RefuseFile(table.Path().string(), row.line, message);
        };
        const std::string& wellName = NameField(table, row, wellColumn, "well", "well");
        if (database.GetWellPosition()->FindData(wellName.c_str()) < 0)
            fail(std::string("well ") + QuotedName(wellName) + " is not in wells.csv");
        const int grade = LayerGrade(table, row, gradeColumn);
        const std::string& name = NameField(table, row, layerColumn, "layer", "layer");
        const int index = database.FindLayer(grade, name.c_str());
        if (index < 0)
            fail(std::string("layer ") + QuotedName(name) + " is not in layer-system.csv at grade " +
                 std::to_string(grade));
        const double top = table.Number(row, topColumn);
        const double thick = table.Number(row, thickColumn);
        // Negative values and magnitudes that reach the no-value marker are refused, so a stored
        // top never equals the marker that flags a record as unset.
        if (top < 0.0 || std::abs(top) >= WELL_NO_VALUE)
            fail(std::string("the top ") + table.ShowField(row, topColumn) + " is no depth");
        if (thick < 0.0 || std::abs(thick) >= WELL_NO_VALUE)
            fail(std::string("the thickness ") + table.ShowField(row, thickColumn) + " is no thickness");
        EnsureLayerTables(database, wellName.c_str());
        WELLLAYER& record = *database.GetWellLayer(grade, wellName.c_str())->GetData(index);
        // A top other than the marker was set by an earlier row, so a second row for the same well
        // and layer is refused.
        if (record.GetTopDepth() != WELL_NO_VALUE)
            fail(std::string("layer ") + QuotedName(name) + " of well " + QuotedName(wellName) +
                 " is on an earlier line");
        record.SetTopDepth(top);
        record.SetThick(thick);
        // For example, a top of 1200.5 and a thickness of 3.25 give a bottom of 1203.75.
        record.SetBottomDepth(top + thick);
    }
}

void WriteLayerTable(CWellDataManager& database, const std::filesystem::path& file, TextEncoding encoding)
{
    CsvTableWriter rows(file, "well,grade,layer,top,thickness", encoding, "layer table");
    CWellPosition& positions = *database.GetWellPosition();
    // Rows come out grouped by grade and then catalogue layer, with wells in project order. A well
    // with no table at this grade, or with fewer records than the catalogue, is skipped, as is any
    // record without a top.
    for (int grade = 0; grade < WELL_LAYER_GRADE_COUNT; ++grade) {
        for (int layer = 0; layer < database.GetLayerCount(grade); ++layer) {
            for (int well = 0; well < positions.GetDataCount(); ++well) {
                const CWellLayer* table = database.GetWellLayer(grade, positions.GetName(well));
                if (table == nullptr || layer >= table->GetDataCount()) continue;
                const WELLLAYER& record = *table->GetData(layer);
                if (record.GetTopDepth() == WELL_NO_VALUE) continue;
                rows.Field(positions.GetName(well)).Field(grade).Field(database.GetLayerName(grade, layer));
                // Values are rounded to the millimetre, so 1203.7500001 is written as 1203.75; a
                // thickness still at the no-value marker is written as 0.
                rows.Field(ToMillimetre(record.GetTopDepth()))
                    .Field(ToMillimetre(record.GetThick() == WELL_NO_VALUE ? 0.0 : record.GetThick()));
                rows.EndRow();
            }
        }
    }
    rows.Commit();
}

}  // namespace orqlog
