#include <gtest/gtest.h>

#include "core/CORQLogDataManager.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

class RootViewGetterTest : public ::testing::Test {
protected:
    RootViewGetterTest()
    {
        CWellFieldBuilder(m_database)
            .Well("A", 0.0, 0.0)
            .Stratum(1, "S1", 1000.0, 5.0)
            .FineStratum(1, "S1", 1001.0, 1.0)
            .SandStratum(1001.0, 1.0)
            .InterStratum(1002.0, 0.5)
            .Shoot(1001.0, 1.0, "A")
            .FaultPoint(1003.0, "F1")
            .Curve("GR", "API", {1000.0, 1001.0}, {60.0, 70.0})
            .Well("B", 100.0, 0.0)
            .Stratum(1, "S1", 1100.0, 5.0)
            .Well("C", 200.0, 0.0);
        m_root.SetWellDataMan(&m_database);
    }

    CWellDataManager m_database;
    CORQLogDataManager m_root;
};

TEST_F(RootViewGetterTest, EachGetterReaimsOneViewOfItsKind)
{
    CORQLogWellStratum* forA = m_root.GetWellStratum(1, "A");
    EXPECT_EQ(forA->GetData(0)->GetTopDepth(), 1000.0);
    CORQLogWellStratum* forB = m_root.GetWellStratum(1, "B");
    EXPECT_EQ(forA, forB);
    EXPECT_EQ(forA->GetData(0)->GetTopDepth(), 1100.0);

    EXPECT_EQ(m_root.GetWellPosition(), m_root.GetWellPosition());
    EXPECT_EQ(m_root.GetWellLog(0), m_root.GetWellLog("B"));
    EXPECT_EQ(m_root.GetWellSandStratum(0), m_root.GetWellSandStratum("B"));
    EXPECT_EQ(m_root.GetWellFineStratum(1, 0), m_root.GetWellFineStratum(1, "B"));
    EXPECT_EQ(m_root.GetWellShoot(0), m_root.GetWellShoot("B"));
    EXPECT_EQ(m_root.GetWellFaultPoint(0), m_root.GetWellFaultPoint("B"));
    EXPECT_EQ(m_root.GetWellInterStratum(0), m_root.GetWellInterStratum("B"));
}

TEST_F(RootViewGetterTest, GettersByIndexAndByNameShowTheSameWell)
{
    EXPECT_EQ(m_root.GetWellPosition()->GetDataCount(), 3);
    EXPECT_EQ(m_root.GetWellPosition()->FindData("B"), 1);
    EXPECT_EQ(m_root.GetWellStratum(1, 1)->GetData(0)->GetTopDepth(), 1100.0);
    EXPECT_EQ(m_root.GetWellLog(0)->GetWellLogColumnByName("GR")->GetValue(1), 70.0);
    EXPECT_EQ(m_root.GetWellLog("A")->GetColumnCount(), 1);
    EXPECT_EQ(m_root.GetWellFineStratum(1, 0)->GetDataCount(), 1);
    EXPECT_EQ(m_root.GetWellFineStratum(1, "A")->GetData(0)->GetName(), CString("S1"));
    EXPECT_EQ(m_root.GetWellSandStratum(0)->GetSandCount(), 1);
    EXPECT_EQ(m_root.GetWellSandStratum("A")->GetData(0)->GetSandStratumTopDepth(), 1001.0);
    EXPECT_EQ(m_root.GetWellInterStratum(0)->GetDataCount(), 1);
    EXPECT_EQ(m_root.GetWellInterStratum("A")->GetData(0)->GetDepth(), 1002.0);
    EXPECT_EQ(m_root.GetWellShoot(0)->GetShootCount(), 1);
    EXPECT_EQ(m_root.GetWellShoot("A")->GetData(0)->GetType(), CString("A"));
    EXPECT_EQ(m_root.GetWellFaultPoint(0)->GetDataCount(), 1);
    EXPECT_TRUE(m_root.GetWellFaultPoint("A")->GetData(0)->IsAimed());
}

TEST_F(RootViewGetterTest, WellsWithoutSuchListLeaveTheViewAimedAtNothing)
{
    m_root.GetWellStratum(1, "A");
    EXPECT_FALSE(m_root.GetWellStratum(1, "C")->IsAimed());  // a well without strata
    EXPECT_FALSE(m_root.GetWellStratum(1, "unknown")->IsAimed());
    EXPECT_FALSE(m_root.GetWellStratum(1, -1)->IsAimed());
    EXPECT_FALSE(m_root.GetWellStratum(7, "A")->IsAimed());
    EXPECT_FALSE(m_root.GetWellLog("C")->IsAimed());
    EXPECT_EQ(m_root.GetWellShoot("C")->GetShootCount(), 0);
}

TEST(RootViewGetterWithoutDatabaseTest, EveryViewIsAimedAtNothing)
{
    CORQLogDataManager root;
    EXPECT_FALSE(root.GetWellPosition()->IsAimed());
    EXPECT_EQ(root.GetWellPosition()->FindData("A"), -1);
    EXPECT_TRUE(root.GetWellPosition()->GetName(0).IsEmpty());
    EXPECT_FALSE(root.GetWellLog(0)->IsAimed());
    EXPECT_FALSE(root.GetWellLog("A")->IsAimed());
    EXPECT_FALSE(root.GetWellSandStratum(0)->IsAimed());
    EXPECT_FALSE(root.GetWellSandStratum("A")->IsAimed());
    EXPECT_FALSE(root.GetWellFineStratum(1, 0)->IsAimed());
    EXPECT_FALSE(root.GetWellFineStratum(1, "A")->IsAimed());
    EXPECT_FALSE(root.GetWellStratum(1, 0)->IsAimed());
    EXPECT_FALSE(root.GetWellStratum(1, "A")->IsAimed());
    EXPECT_FALSE(root.GetWellShoot(0)->IsAimed());
    EXPECT_FALSE(root.GetWellShoot("A")->IsAimed());
    EXPECT_FALSE(root.GetWellFaultPoint(0)->IsAimed());
    EXPECT_FALSE(root.GetWellFaultPoint("A")->IsAimed());
    EXPECT_FALSE(root.GetWellInterStratum(0)->IsAimed());
    EXPECT_FALSE(root.GetWellInterStratum("A")->IsAimed());
    EXPECT_EQ(root.GetWellStratum(1, "A")->GetStratumCount(), 0);
}

TEST(RootViewGetterWithoutDatabaseTest, DetachingTheDatabaseUnaimsTheNextView)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Well("A", 0.0, 0.0).Stratum(1, "S1", 1000.0, 5.0);
    CORQLogDataManager root;
    root.SetWellDataMan(&database);
    ASSERT_TRUE(root.GetWellStratum(1, "A")->IsAimed());
    root.SetWellDataMan(nullptr);
    EXPECT_FALSE(root.GetWellStratum(1, "A")->IsAimed());
}

}  // namespace
