/*
 * Tests that LoadProjectTables places each strata.csv row under its own well, grade and stratum,
 * even when the rows of different wells and grades are interleaved. It checks that each grade's
 * stratum catalogue lists names in the order they first appear, not by depth. It also checks that
 * a well missing a catalogued stratum gets a record with WELL_NO_VALUE as its top.
 */
#include <gtest/gtest.h>

#include <string>

#include "project/ProjectLoader.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"
#include "welldb/CWellDataManager.h"

namespace orqlog::test {
namespace {

// Returns -1 when the well has no strata at that grade or no record of that name.
double TopOf(CWellDataManager& database, const char* well, int grade, const char* stratum)
{
    CWellStratum* strata = database.GetWellStratum(grade, well);
    WELLSTRATUM* record = strata ? strata->GetDataByName(stratum) : nullptr;
    return record ? record->GetTopDepth() : -1.0;
}

TEST(ProjectTablesLoadTest, InterleavedRowsReachTheirOwnWellsAndStrata)
{
    // The wells' rows alternate and the catalogue grows while the rows come, so neither the row
    // before nor the order of first appearance may decide where a top lands.
    const ScratchProject project(false);
    WriteFile(project.Root() / "wells.csv", "name,x,y,z\nA,0,0,0\nB,1,1,1\nC,2,2,2\n");
    WriteFile(project.Root() / "strata.csv",
              "well,grade,stratum,parent,top,thickness\n"
              "A,1,s2,g1,1010,5\n"
              "B,0,g1,,1100,20\n"
              "A,0,g1,,1000,20\n"
              "B,1,s1,g1,1100,5\n"
              "A,1,s1,g1,1000,10\n"
              "B,0,g0,,1050,50\n"
              "A,0,g0,,990,10\n");
    CWellDataManager database;
    LoadProjectTables(project.Root(), TextEncoding::Utf8, database);

    ASSERT_EQ(database.GetStratumCount(0), 2);
    // Grade 0 first appears with B's g1 row, before any g0 row, so g1 is the first stratum.
    EXPECT_EQ(database.GetStratumName(0, 0), CString("g1"));  // first appearance, not depth
    ASSERT_EQ(database.GetStratumCount(1), 2);
    EXPECT_EQ(database.GetStratumName(1, 0), CString("s2"));

    const struct {
        const char* well;
        int grade;
        const char* stratum;
        double top;
    } expected[] = {
        {"A", 0, "g0", 990},  {"A", 0, "g1", 1000}, {"A", 1, "s1", 1000}, {"A", 1, "s2", 1010},
        {"B", 0, "g0", 1050}, {"B", 0, "g1", 1100}, {"B", 1, "s1", 1100}, {"B", 1, "s2", WELL_NO_VALUE},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(TopOf(database, e.well, e.grade, e.stratum), e.top) << e.well << " " << e.stratum;
    }
    // C is in wells.csv but has no strata rows, so it gets no strata at all.
    EXPECT_EQ(database.GetWellStratum(0, "C"), nullptr);
    EXPECT_EQ(database.GetWellStratum(1, "B")->GetDataByName("s1")->GetThick(), 5.0);
}

}  // namespace
}  // namespace orqlog::test
