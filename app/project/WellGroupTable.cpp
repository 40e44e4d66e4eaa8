/*
 * Fills the database's well groups from groups.csv, one membership per row, and checks each well
 * against the well heads already loaded.
 */
#include "project/WellGroupTable.h"

#include <string>

#include "diagnostics/Refusal.h"
#include "project/TableNames.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {

void LoadWellGroups(const CsvTable& table, CWellDataManager& database)
{
    const int groupColumn = table.RequireColumn("group");
    const int wellColumn = table.RequireColumn("well");
    const CWellPosition& positions = *database.GetWellPosition();
    CWellGroupManager& groups = *database.GetWellGroupManager();
    for (const CsvTable::Row& row : table.Rows()) {
        const auto fail = [&](const std::string& message) {
            RefuseFile(table.Path().string(), row.line, message);
        };
        // Group names share the well names' limit, so that one rule holds for every name a
        // project's tables give.
        const std::string& groupName = NameField(table, row, groupColumn, "group", "group");
        if (groupName.empty()) fail("the group name is empty");
        const std::string& wellName = NameField(table, row, wellColumn, "well", "well");
        if (wellName.empty()) fail("the well name is empty");
        if (positions.FindData(wellName.c_str()) < 0)
            fail(std::string("well ") + QuotedName(wellName) + " is not in wells.csv");
        // A group's first row makes the group and later rows find it again, so the rows of one
        // group need not be adjacent.
        CWellGroup& group = groups.AddWellGroup(groupName.c_str());
        const int before = group.GetWellCount();
        group.AddWell(wellName.c_str());
        // AddWell leaves the count unchanged for a well already in the group, so an unchanged
        // count marks a repeated membership. For example, rows "G,W1" and then "G,W1" get the
        // second one refused.
        if (group.GetWellCount() == before) {
            fail(std::string("well ") + QuotedName(wellName) + " is in group " + QuotedName(groupName) +
                 " on an earlier line");
        }
    }
}

}  // namespace orqlog
