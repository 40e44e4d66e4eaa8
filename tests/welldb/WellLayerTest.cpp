#include <gtest/gtest.h>

#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

TEST(WellLayerTest, ClearingKeepsTheRecordsAndAbsenceFollowsTheThickness)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Layer(0, "A", 0.0, 1000.0).Layer(0, "B", 1000.0, 0.0);
    CWellLayer& table = *database.GetWellLayer(0, "W1");
    ASSERT_EQ(table.GetDataCount(), 2);
    EXPECT_EQ(table.GetData(0)->GetBottomDepth(), 1000.0);
    table.CalculateAbsenceType();
    EXPECT_EQ(table.GetData(0)->GetAbsenceType(), 0);
    EXPECT_EQ(table.GetData(1)->GetAbsenceType(), 1);
    table.ClearData();
    ASSERT_EQ(table.GetDataCount(), 2);
    EXPECT_EQ(table.GetData(0)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(database.GetWellLayer(1, "W1"), nullptr);
    EXPECT_EQ(database.GetWellLayer(2, "W1"), nullptr);
}

TEST(WellLayerTest, RelationsFollowTheCatalogueParents)
{
    CWellDataManager database;
    CWellFieldBuilder(database)
        .LayerCatalogue(0, "A")
        .LayerCatalogue(0, "B")
        .LayerCatalogue(1, "A1", "A")
        .LayerCatalogue(1, "A2", "A")
        .LayerCatalogue(1, "X");
    const CLayerLayerManager& relations = *database.GetLayerManager();
    EXPECT_EQ(relations.GetLayer(0, 0).GetLayer(0), 0);
    EXPECT_EQ(relations.GetLayer(0, 0).GetLayer(1), 1);  // the last child
    EXPECT_EQ(relations.GetLayer(0, 1).GetLayer(1), -1);
    EXPECT_EQ(relations.GetLayer(1, 0).GetLayer(0), 0);
    EXPECT_EQ(relations.GetLayer(1, 0).IsStartChildOfParent(0), 1);
    EXPECT_EQ(relations.GetLayer(1, 1).IsStartChildOfParent(0), 0);
    EXPECT_EQ(relations.GetLayer(1, 2).GetLayer(0), -1);
    EXPECT_EQ(relations.GetLayer(1, 9).GetLayer(1), -1);
    EXPECT_EQ(relations.GetLayer(-1, 0).GetLayer(0), -1);
}

}  // namespace
