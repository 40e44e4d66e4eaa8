#include "core/CORQLogDataManager.h"

#include <gtest/gtest.h>

#include "support/GbkPrinting.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

TEST(CORQLogDataManagerTest, FreshRootHasTheDefaultGrades)
{
    const CORQLogDataManager root;
    EXPECT_EQ(root.GetWellDataManager(), nullptr);
    EXPECT_EQ(root.GetGradeMax(), 2);
    EXPECT_EQ(root.GetGradeMaxLayer(), 0);
    EXPECT_EQ(root.GetGradeGroup(), 0);
    EXPECT_EQ(root.GetGradeStratum(), 1);
    EXPECT_EQ(root.GetGradeSediment(), 2);
    EXPECT_EQ(root.GetGradeSandGroup(), 1);
    EXPECT_EQ(root.GetGradeFracture(), 1);
    EXPECT_TRUE(root.GetShootTypeFracture().IsEmpty());
}

TEST(CORQLogDataManagerTest, CatalogueWithoutDatabaseAnswersNothing)
{
    const CORQLogDataManager root;
    for (int grade = -1; grade <= 5; ++grade) {
        EXPECT_EQ(root.GetStratumCount(grade), 0);
        EXPECT_EQ(root.FindStratum(grade, "S1"), -1);
        EXPECT_TRUE(root.GetStratumName(grade, 0).IsEmpty());
        EXPECT_TRUE(root.GetParentNameOfStratum(grade, 0).IsEmpty());
        EXPECT_EQ(root.GetParentIndexOfStratum(grade, 0), -1);
    }
}

TEST(CORQLogDataManagerTest, CatalogueForwardsToTheAttachedDatabase)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Catalogue(0, "萨一").Catalogue(0, "萨二").Catalogue(1, "萨二1", "萨二");
    CORQLogDataManager root;
    root.SetWellDataMan(&database);
    EXPECT_EQ(root.GetWellDataManager(), &database);
    EXPECT_EQ(root.GetStratumCount(0), 2);
    EXPECT_EQ(root.FindStratum(0, "萨二"), 1);
    EXPECT_EQ(root.GetStratumName(1, 0), CString("萨二1"));
    EXPECT_EQ(root.GetParentNameOfStratum(1, 0), CString("萨二"));
    EXPECT_EQ(root.GetParentIndexOfStratum(1, 0), 1);
}

// CalculateGradeMax goes through the database library's own slot, not the root's pointer.
class CalculateGradeMaxTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetWellDataManager(&database); }
    void TearDown() override { AfxSetWellDataManager(nullptr); }

    CWellDataManager database;
    CORQLogDataManager root;
};

TEST_F(CalculateGradeMaxTest, DeepestGradeWithStrata)
{
    CWellFieldBuilder(database).Catalogue(0, "S1").Catalogue(1, "S1-1", "S1");
    root.CalculateGradeMax();
    EXPECT_EQ(root.GetGradeMax(), 1);
    EXPECT_EQ(database.GetGradeMax(), 1);
    EXPECT_EQ(database.GetWellConnectionManager()->GetGrade(), 1);
}

TEST_F(CalculateGradeMaxTest, NoStrataGivesMinusOneEverywhere)
{
    database.GetWellConnectionManager()->SetGrade(3);
    root.CalculateGradeMax();
    EXPECT_EQ(root.GetGradeMax(), -1);
    EXPECT_EQ(database.GetGradeMax(), -1);
    EXPECT_EQ(database.GetWellConnectionManager()->GetGrade(), -1);
}

TEST(CORQLogDataManagerTest, CalculateGradeMaxWithoutAnyDatabaseDoesNotCrash)
{
    ASSERT_EQ(AfxGetWellDataManager(), nullptr);
    CORQLogDataManager root;
    root.CalculateGradeMax();
    EXPECT_EQ(root.GetGradeMax(), -1);
}

TEST(CORQLogDataManagerTest, CalculateGradeMaxLayer)
{
    CWellDataManager database;
    CORQLogDataManager root;
    root.SetWellDataMan(&database);
    root.CalculateGradeMaxLayer();
    EXPECT_EQ(root.GetGradeMaxLayer(), -1);
    CWellFieldBuilder(database).LayerCatalogue(0, "L1");
    root.CalculateGradeMaxLayer();
    EXPECT_EQ(root.GetGradeMaxLayer(), 0);
    CWellFieldBuilder(database).LayerCatalogue(1, "L1a", "L1");
    root.CalculateGradeMaxLayer();
    EXPECT_EQ(root.GetGradeMaxLayer(), 1);
}

TEST(CORQLogDataManagerTest, ProcessWideSlotStoresWhatItIsGiven)
{
    EXPECT_EQ(AfxGetORQLogDataManager(), nullptr);
    CORQLogDataManager root;
    AfxSetORQLogDataManager(&root);
    EXPECT_EQ(AfxGetORQLogDataManager(), &root);
    AfxSetORQLogDataManager(nullptr);
    EXPECT_EQ(AfxGetORQLogDataManager(), nullptr);
}

}  // namespace
