/*
 * Writes every well's strata to strata.csv by walking the database's stratum catalogue grade by
 * grade. For each stratum it visits every well in project order and takes the well's record at the
 * stratum's catalogue index.
 */
#include "project/StrataTable.h"

#include "project/CsvTableWriter.h"
#include "welldb/CWellDataManager.h"
#include "welldb/WellValues.h"

namespace orqlog {

void WriteStrataTable(CWellDataManager& database, const std::filesystem::path& file, TextEncoding encoding)
{
    CsvTableWriter table(file, "well,grade,stratum,parent,top,thickness", encoding, "strata table");
    CWellPosition& positions = *database.GetWellPosition();
    for (int grade = 0; grade < WELL_GRADE_COUNT; ++grade) {
        for (int stratum = 0; stratum < database.GetStratumCount(grade); ++stratum) {
            const CString name = database.GetStratumName(grade, stratum);
            // Grade 0 strata have no parent, so their parent field is written empty, as the loader
            // requires.
            const CString parent = grade > 0 ? database.GetParentNameOfStratum(grade, stratum) : CString();
            for (int well = 0; well < positions.GetDataCount(); ++well) {
                const CWellStratum* strata = database.GetWellStratum(grade, well);
                // A well with no table at this grade, or with a table shorter than the catalogue,
                // has no record for this stratum and is skipped.
                if (strata == nullptr || stratum >= strata->GetStratumCount()) continue;
                const WELLSTRATUM& record = *strata->GetData(stratum);
                if (record.GetTopDepth() == WELL_NO_VALUE) continue;
                table.Field(positions.GetName(well)).Field(grade).Field(name).Field(parent);
                table.Field(record.GetTopDepth())
                    .Field(record.GetThick() == WELL_NO_VALUE ? 0.0 : record.GetThick());
                table.EndRow();
            }
        }
    }
    table.Commit();
}

}  // namespace orqlog
