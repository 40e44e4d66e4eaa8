/*
 * Tests how LoadProjectTables reads groups.csv into the database's well groups. Groups are ordered
 * by their first row, and each group's wells follow row order. The table may be UTF-8 or GBK, and
 * its absence simply means no groups. A faulty table is refused with a Refusal naming groups.csv
 * and the faulty line. Each test starts from a wells.csv listing the wells a group may name.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/Refusal.h"
#include "project/ProjectLoader.h"
#include "support/GbkPrinting.h"
#include "support/ScratchProject.h"
#include "support/orqlog/CommandTestSupport.h"
#include "welldb/CWellDataManager.h"

namespace orqlog::test {
namespace {

class WellGroupTableTest : public ::testing::Test {
protected:
    WellGroupTableTest() : m_project(false)
    {
        WriteFile(m_project.Root() / "wells.csv",
                  U8(u8"name,x,y,z\nA,0,0,0\nB,1,1,1\nC,2,2,2\n北1-1,3,3,3\n"));
    }

    // Loads the tables with this groups.csv.
    void Load(const std::string& groups, TextEncoding encoding = TextEncoding::Utf8)
    {
        // groups.csv is written first, since the load reads it from the project folder.
        WriteFile(m_project.Root() / "groups.csv", groups);
        LoadProjectTables(m_project.Root(), encoding, m_database);
    }

    // The group's wells, joined by blanks.
    std::string Members(int group)
    {
        // Dereferenced without a check, so it is only called for a group index that exists.
        const CWellGroup& found = *m_database.GetWellGroupManager()->GetWellGroup(group);
        std::string wells;
        for (int i = 0; i < found.GetWellCount(); ++i)
            wells += (i == 0 ? "" : " ") + found.GetWellName(i).str();
        return wells;
    }

    ScratchProject m_project;
    CWellDataManager m_database;
};

TEST_F(WellGroupTableTest, GroupsComeInOrderOfFirstRowWithTheirWellsInRowOrder)
{
    // Rows of the two groups alternate; a group's place is set by its first row alone.
    Load(U8(u8"well,group\nC,剖面2\nB,井组1\nA,剖面2\n北1-1,井组1\n\"B\",剖面2\n"));
    CWellGroupManager& groups = *m_database.GetWellGroupManager();
    ASSERT_EQ(groups.GetGroupCount(), 2);
    EXPECT_EQ(groups.GetWellGroup(0)->GetGroupName(), CString("剖面2"));
    EXPECT_EQ(Members(0), "C A B");
    EXPECT_EQ(groups.GetWellGroup(1)->GetGroupName(), CString("井组1"));
    EXPECT_EQ(Members(1), "B 北1-1");
}

TEST_F(WellGroupTableTest, GbkTablesAreTakenWhenTold)
{
    // Plain literals compile to GBK.
    WriteFile(m_project.Root() / "wells.csv", "name,x,y,z\n北1-1,3,3,3\n");
    Load("group,well\n井组,北1-1\n", TextEncoding::Gbk);
    ASSERT_EQ(m_database.GetWellGroupManager()->GetGroupCount(), 1);
    EXPECT_EQ(m_database.GetWellGroupManager()->GetWellGroup(0)->GetGroupName(), CString("井组"));
    EXPECT_EQ(Members(0), "北1-1");
}

TEST_F(WellGroupTableTest, WithoutTheTableThereAreNoGroups)
{
    // No groups.csv is written here, and the load succeeds with no groups rather than refusing.
    LoadProjectTables(m_project.Root(), TextEncoding::Utf8, m_database);
    EXPECT_EQ(m_database.GetWellGroupManager()->GetGroupCount(), 0);
}

TEST_F(WellGroupTableTest, FaultsAreRefusedAtTheirLine)
{
    // 64 bytes is one more than a group name can hold.
    const std::string longName(64, 'G');
    const struct {
        std::string table;
        int line;
        std::string message;
    } cases[] = {
        {"group,well\nG,A\nG,D\n", 3, "well \"D\" is not in wells.csv"},
        {"group,well\nG,A\n,B\n", 3, "the group name is empty"},
        {"group,well\nG,\n", 2, "the well name is empty"},
        {"group,well\nG,A\nH,A\nG,A\n", 4, "well \"A\" is in group \"G\" on an earlier line"},
        {std::string("group,well\n") + longName + ",A\n", 2,
         std::string("group name \"") + longName +
             "\" is longer than the 63 bytes a group name can hold (it takes 64 in GBK)"},
        {"group\nG\n", 1, "the header has no column \"well\""},
        {"group,well\nG,A,B\n", 2, "expected 2 fields as in the header, found 3"},
    };
    for (const auto& c : cases) {
        // A fresh database for each case, so no case sees another's groups.
        CWellDataManager database;
        WriteFile(m_project.Root() / "groups.csv", c.table);
        try {
            LoadProjectTables(m_project.Root(), TextEncoding::Utf8, database);
            // Reached only if the load took a table it should have refused.
            ADD_FAILURE() << "taken: " << c.table;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.What().where, (m_project.Root() / "groups.csv").string()) << c.table;
            EXPECT_EQ(refusal.What().line, c.line) << c.table;
            EXPECT_TRUE(Contains(refusal.What().message, c.message)) << refusal.What().message;
        }
    }
}

}  // namespace
}  // namespace orqlog::test
