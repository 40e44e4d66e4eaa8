#include "display/CGroupData.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SettingsFile.h"
#include "strat/ProjectWithWells.h"
#include "support/GbkPrinting.h"
#include "support/RawRecords.h"

namespace {

using rawrecords::Record;
using Names = std::vector<CString>;

constexpr const char* kFileName = "GroupData.cfg";
const Record kBegin{settings::kBeginRecord, {}};
const Record kEnd{settings::kEndRecord, {}};

GROUPDATA Group(const char* name, const Names& unpicked, const Names& picked = {})
{
    GROUPDATA group;
    group.m_strGroupName = name;
    group.m_vectorOneGroup = unpicked;
    group.m_vectorOneGroupSel = picked;
    return group;
}

Names GroupNames(const CGroupData& groups)
{
    Names names;
    for (auto it = groups.GetBeginItr(); it != groups.GetEndItr(); ++it) names.push_back(it->m_strGroupName);
    return names;
}

TEST(GroupDataTest, StartsWithThePseudoGroupsDefaults)
{
    const CGroupData groups;
    EXPECT_EQ(groups.GetGroupCount(), 0);
    EXPECT_EQ(groups.GetGroupNameDefault(), CString("所有井"));
    EXPECT_EQ(groups.GetDefaultAngle(), 150.0F);
    EXPECT_EQ(groups.GetDefaultDistance(), 200.0F);
    EXPECT_EQ(groups.GetUsedAllWell(), 0);
    const GROUPDATA group;
    EXPECT_EQ(group.m_fAngle, 150.0F);
    EXPECT_EQ(group.m_fWellDistance, 200.0F);
}

TEST(GroupDataTest, RenamingRefusesTheAllWellsNameTakenNamesAndUnknownGroups)
{
    CGroupData groups;
    groups.AddWellGroup(Group("剖面一", {}));
    groups.AddWellGroup(Group("剖面二", {}));
    groups.SetGroupNameDefault("全部");
    struct Case {
        const char* from;
        const char* to;
        int result;
    };
    const Case cases[] = {{"剖面一", "所有井", 0},
                          {"剖面一", "剖面二", 0},
                          {"剖面九", "剖面三", 0},
                          {"剖面一", "剖面三", 1},
                          {"剖面三", "全部", 1}};
    for (const Case& c : cases) EXPECT_EQ(groups.ChangeWellGroupName(c.from, c.to), c.result) << c.to;
    EXPECT_EQ(GroupNames(groups), (Names{"全部", "剖面二"}));
}

TEST(GroupDataTest, ClearingSelectionsPutsPicksBackAndResetsTheAngleOnly)
{
    CGroupData groups;
    GROUPDATA group = Group("剖面一", {"A", "B"}, {"D", "C"});
    group.m_strFirstName = "D";
    group.m_fAngle = 30.0F;
    group.m_fWellDistance = 500.0F;
    groups.AddWellGroup(group);
    groups.SetDefaultSelWells({"A"});
    groups.SetDefaultFirstName("A");
    groups.SetDefaultAngle(45.0F);
    groups.ClearSelWells();

    const GROUPDATA& cleared = *groups.GetBeginItr();
    EXPECT_EQ(cleared.m_vectorOneGroup, (Names{"A", "B", "D", "C"}));
    EXPECT_TRUE(cleared.m_vectorOneGroupSel.empty());
    EXPECT_TRUE(cleared.m_strFirstName.IsEmpty());
    EXPECT_EQ(cleared.m_fAngle, 150.0F);
    EXPECT_EQ(cleared.m_fWellDistance, 500.0F);
    Names selection{"x"};
    groups.GetDefaultSelWells(selection);
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(groups.GetDefaultFirstName(), CString("A"));
    EXPECT_EQ(groups.GetDefaultAngle(), 45.0F);
}

TEST(GroupDataTest, DeletingAWellForgetsItEverywhereButThePseudoGroupsFirstWell)
{
    CGroupData groups;
    GROUPDATA group = Group("剖面一", {"A", "B", "A"}, {"A"});
    group.m_strFirstName = "A";
    groups.AddWellGroup(group);
    groups.SetDefaultSelWells({"B", "A"});
    groups.SetDefaultFirstName("A");
    groups.DeleteWellData("A");

    EXPECT_EQ(groups.GetBeginItr()->m_vectorOneGroup, (Names{"B", "A"}));
    EXPECT_TRUE(groups.GetBeginItr()->m_vectorOneGroupSel.empty());
    EXPECT_TRUE(groups.GetBeginItr()->m_strFirstName.IsEmpty());
    Names selection;
    groups.GetDefaultSelWells(selection);
    EXPECT_EQ(selection, (Names{"B"}));
    EXPECT_EQ(groups.GetDefaultFirstName(), CString("A"));
}

TEST(GroupDataTest, ClearKeepsThePseudoGroupsNameAngleAndDistance)
{
    CGroupData groups;
    groups.AddWellGroup(Group("剖面一", {"A"}));
    groups.SetGroupNameDefault("全部");
    groups.SetDefaultAngle(10.0F);
    groups.SetDefaultDistance(20.0F);
    groups.SetDefaultFirstName("A");
    groups.SetUsedAllWell(1);
    groups.SetDefaultSelWells({"A"});
    groups.Clear();
    EXPECT_EQ(groups.GetGroupCount(), 0);
    EXPECT_TRUE(groups.GetDefaultFirstName().IsEmpty());
    EXPECT_EQ(groups.GetUsedAllWell(), 0);
    EXPECT_EQ(groups.GetGroupNameDefault(), CString("全部"));
    EXPECT_EQ(groups.GetDefaultAngle(), 10.0F);
    EXPECT_EQ(groups.GetDefaultDistance(), 20.0F);
}

TEST(GroupDataTest, LookUpsAndDeletionTakeTheFirstEntryOfAName)
{
    CGroupData groups;
    groups.AddWellGroup(Group("剖面一", {"A"}));
    groups.AddWellGroup(Group("剖面一", {"B"}));
    EXPECT_EQ(groups.GetData("剖面一")->m_vectorOneGroup, (Names{"A"}));
    EXPECT_EQ(groups.GetData("剖面九"), groups.GetEndItr());
    EXPECT_EQ(groups.GetData("剖面一")->IsInGroup("A"), 1);
    groups.DeleteWellGroup("剖面一");
    groups.DeleteWellGroup("剖面九");
    ASSERT_EQ(groups.GetGroupCount(), 1);
    EXPECT_EQ(groups.GetBeginItr()->m_vectorOneGroup, (Names{"B"}));
}

class GroupDataCheckTest : public ::testing::Test {
protected:
    GroupDataCheckTest()
    {
        CWellFieldBuilder(m_field.Database()).Group("剖面一", {"A", "B", "C"}).Group("剖面二", {"D"});
    }

    ProjectWithWells m_field{"A", "B", "C", "D"};
    CGroupData& m_groups = *m_field.Root().GetGroupDataManager();
};

TEST_F(GroupDataCheckTest, NewGroupsComeAtTheEndUnpickedAndGoneGroupsGo)
{
    GROUPDATA gone = Group("旧剖面", {"A"});
    m_groups.AddWellGroup(gone);
    m_groups.CheckData();
    EXPECT_EQ(GroupNames(m_groups), (Names{"剖面一", "剖面二"}));
    const GROUPDATA& added = *m_groups.GetData("剖面一");
    EXPECT_EQ(added.m_vectorOneGroup, (Names{"A", "B", "C"}));
    EXPECT_TRUE(added.m_vectorOneGroupSel.empty());
    EXPECT_TRUE(added.m_strFirstName.IsEmpty());
    EXPECT_EQ(added.m_fAngle, 150.0F);
    EXPECT_EQ(added.m_fWellDistance, 200.0F);
}

TEST_F(GroupDataCheckTest, PicksStillInTheGroupStayPickedAndOthersAreDropped)
{
    GROUPDATA known = Group("剖面一", {"A"}, {"C", "X", "A"});
    known.m_strFirstName = "X";
    known.m_fAngle = 20.0F;
    m_groups.AddWellGroup(known);
    m_groups.CheckData();
    const GROUPDATA& updated = *m_groups.GetBeginItr();
    EXPECT_EQ(updated.m_vectorOneGroupSel, (Names{"C", "A"}));
    EXPECT_EQ(updated.m_vectorOneGroup, (Names{"B"}));
    EXPECT_EQ(updated.m_strFirstName, CString("X"));
    EXPECT_EQ(updated.m_fAngle, 20.0F);
}

TEST_F(GroupDataCheckTest, WithoutADatabaseNothingIsMirroredOrLost)
{
    m_groups.AddWellGroup(Group("旧剖面", {"A"}));
    AfxSetWellDataManager(nullptr);
    m_groups.CheckData();
    EXPECT_EQ(GroupNames(m_groups), (Names{"旧剖面"}));
}

class GroupDataFileTest : public ::testing::Test {
protected:
    void Write(const std::vector<Record>& records)
    {
        ASSERT_TRUE(rawrecords::Write(m_field.Project().SettingsFile(kFileName), records));
    }

    ProjectWithWells m_field{"A", "B"};
    CGroupData& m_groups = *m_field.Root().GetGroupDataManager();
};

TEST_F(GroupDataFileTest, RoundTripsWithTheGroupNameTwiceAndDropsUnknownWells)
{
    GROUPDATA group = Group("剖面一", {"A", "gone"}, {"B"});
    group.m_strFirstName = "B";
    group.m_fAngle = 12.5F;
    group.m_fWellDistance = 300.0F;
    m_groups.AddWellGroup(group);
    m_groups.SetGroupNameDefault("全部");
    m_groups.SetDefaultFirstName("A");
    m_groups.SetDefaultAngle(33.0F);
    m_groups.SetDefaultDistance(44.0F);
    m_groups.SetUsedAllWell(1);
    m_groups.SetDefaultSelWells({"gone", "B"});
    m_groups.SaveConFile();

    const std::vector<Record> records = rawrecords::Read(m_field.Project().SettingsFile(kFileName));
    ASSERT_EQ(records.size(), 1u + 7 + 9 + 1);
    EXPECT_EQ(records[0], kBegin);
    EXPECT_EQ(records[6], (Record{settings::kValueRecord, {"m_vectorSelWells", 2, "gone", "B"}}));
    EXPECT_EQ(records[7], (Record{settings::kValueRecord, {"m_vectorGroupData", 1}}));
    EXPECT_EQ(records[9], (Record{settings::kValueRecord, {"m_strGroupName", "剖面一"}}));
    EXPECT_EQ(records[13], records[9]);
    EXPECT_EQ(records[14], (Record{settings::kValueRecord, {"m_vectorOneGroup", 2, "A", "gone"}}));

    CGroupData read;
    read.ReadConFile();
    EXPECT_EQ(read.GetGroupNameDefault(), CString("全部"));
    EXPECT_EQ(read.GetDefaultFirstName(), CString("A"));
    EXPECT_EQ(read.GetDefaultAngle(), 33.0F);
    EXPECT_EQ(read.GetDefaultDistance(), 44.0F);
    EXPECT_EQ(read.GetUsedAllWell(), 1);
    Names selection;
    read.GetDefaultSelWells(selection);
    EXPECT_EQ(selection, (Names{"B"}));
    ASSERT_EQ(read.GetGroupCount(), 1);
    const GROUPDATA& back = *read.GetBeginItr();
    EXPECT_EQ(back.m_strGroupName, CString("剖面一"));
    EXPECT_EQ(back.m_vectorOneGroup, (Names{"A"}));
    EXPECT_EQ(back.m_vectorOneGroupSel, (Names{"B"}));
    EXPECT_EQ(back.m_strFirstName, CString("B"));
    EXPECT_EQ(back.m_fAngle, 12.5F);
    EXPECT_EQ(back.m_fWellDistance, 300.0F);
}

TEST_F(GroupDataFileTest, AnEmptySelectionKeepsMemoryButGroupListsAreAlwaysReplaced)
{
    m_groups.SetDefaultSelWells({"A"});
    Write({kBegin,
           {settings::kValueRecord, {"m_vectorSelWells", 0}},
           {settings::kValueRecord, {"m_vectorGroupData", 2}},
           kBegin,
           {settings::kValueRecord, {"m_strGroupName", "旧名"}},
           {settings::kValueRecord, {"m_vectorOneGroup", 1, "gone"}},
           {settings::kValueRecord, {"m_vectorOneGroupSel", 1, "lost"}},
           {settings::kValueRecord, {"m_strGroupName", "剖面一"}},
           kEnd,
           {settings::kValueRecord, {"not a group"}},
           kEnd});
    m_groups.ReadConFile();
    Names selection;
    m_groups.GetDefaultSelWells(selection);
    EXPECT_EQ(selection, (Names{"A"}));
    ASSERT_EQ(m_groups.GetGroupCount(), 1);
    EXPECT_EQ(m_groups.GetBeginItr()->m_strGroupName, CString("剖面一"));
    EXPECT_TRUE(m_groups.GetBeginItr()->m_vectorOneGroup.empty());
    EXPECT_TRUE(m_groups.GetBeginItr()->m_vectorOneGroupSel.empty());
}

}  // namespace
