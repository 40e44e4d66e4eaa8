#include "welldb/CWellGroupManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

std::vector<CString> WellNames(const CWellGroup& group)
{
    std::vector<CString> names;
    for (int i = 0; i < group.GetWellCount(); ++i) names.push_back(group.GetWellName(i));
    return names;
}

class WellGroupManagerTest : public ::testing::Test {
protected:
    WellGroupManagerTest()
    {
        CWellFieldBuilder(database)
            .Well("北1-1", 0, 0)
            .Well("北1-2", 1, 0)
            .Well("北1-3", 2, 0)
            .Group("剖面一", {"北1-3", "北1-1"})
            .Group("剖面二", {"北1-2"});
    }

    CWellDataManager database;
    CWellGroupManager& groups = *database.GetWellGroupManager();
};

TEST_F(WellGroupManagerTest, GroupsByIndexAndNameListTheirWellsInOrder)
{
    ASSERT_EQ(groups.GetGroupCount(), 2);
    CWellGroup* first = groups.GetWellGroup(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGroupName(), CString("剖面一"));
    EXPECT_EQ(first->GetWellCount(), 2);
    EXPECT_EQ(WellNames(*first), (std::vector<CString>{"北1-3", "北1-1"}));
    EXPECT_EQ(first->GetData(0)->m_iWellIndex, 2);
    EXPECT_EQ(groups.GetWellGroup("剖面二"), groups.GetWellGroup(1));

    EXPECT_EQ(groups.GetWellGroup(2), nullptr);
    EXPECT_EQ(groups.GetWellGroup(-1), nullptr);
    EXPECT_EQ(groups.GetWellGroup("剖面三"), nullptr);
    EXPECT_EQ(groups.GetWellGroup(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_THROW(first->GetWellName(2), CInvalidArgException);
}

TEST_F(WellGroupManagerTest, OnlyKnownWellsJoinAndEachOnce)
{
    CWellGroup& group = groups.AddWellGroup("剖面一");
    EXPECT_EQ(group.AddWell("北1-1"), 1);
    EXPECT_EQ(group.AddWell("南2-1"), -1);
    EXPECT_EQ(group.GetWellCount(), 2);
    EXPECT_THROW(CWellFieldBuilder(database).Group("剖面一", {"南2-1"}), CInvalidArgException);
}

TEST_F(WellGroupManagerTest, DeletingAWellDropsItFromGroupsAndKeepsTheOthersNamed)
{
    database.DeleteWell("北1-2");
    EXPECT_EQ(WellNames(*groups.GetWellGroup(0)), (std::vector<CString>{"北1-3", "北1-1"}));
    EXPECT_EQ(groups.GetWellGroup(1)->GetWellCount(), 0);

    groups.DeleteWellGroup("剖面一");
    ASSERT_EQ(groups.GetGroupCount(), 1);
    EXPECT_EQ(groups.GetWellGroup(0)->GetGroupName(), CString("剖面二"));

    database.ClearData();
    EXPECT_EQ(groups.GetGroupCount(), 0);
}

}  // namespace
