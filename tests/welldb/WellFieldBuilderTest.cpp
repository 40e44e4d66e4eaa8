#include "welldb/CWellFieldBuilder.h"

#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"

namespace {

TEST(WellFieldBuilderTest, BuildsAFieldInAFewLines)
{
    CWellDataManager database;
    CWellFieldBuilder(database)
        .Catalogue(0, "S1")
        .Catalogue(1, "S1-1", "S1")
        .Catalogue(1, "S1-2", "S1")
        .Well("W1", 100.0, 200.0, 150.0)
        .Contacts(990.0, 995.0, 1010.0, 1015.0)
        .Stratum(1, "S1-1", 1000.0, 5.0)
        .Stratum(1, "S1-2", 1005.0, 7.0)
        .SandStratum(1001.0, 2.0, [](WELLSANDSTRATUM& sand) { sand.SetPore(0.2); })
        .InterStratum(1003.5, 0.5)
        .Shoot(1006.0, 2.0, "TYPE")
        .FaultPoint(1020.0, "F1")
        .Curve("GR", "API", {1000.0, 1000.5, 1001.0}, {80.0, 90.0, 70.0})
        .Well("W2", 300.0, 400.0);

    CWellPosition& wells = *database.GetWellPosition();
    ASSERT_EQ(wells.GetDataCount(), 2);
    EXPECT_EQ(wells.GetName(1), CString("W2"));
    EXPECT_EQ(wells.GetData("W1")->m_dWaterTop, 1015.0);

    CWellStratum* strata = database.GetWellStratum(1, "W1");
    ASSERT_NE(strata, nullptr);
    EXPECT_EQ(strata->GetStratumCount(), 2);
    EXPECT_EQ(strata->GetData(1)->GetTopDepth(), 1005.0);
    EXPECT_EQ(database.GetWellStratum(0, "W1"), nullptr);
    EXPECT_EQ(database.GetWellStratum(1, 1), nullptr);  // W2 has no strata
    EXPECT_EQ(database.GetWellSandStratum(0)->GetData(0)->GetPore(), 0.2);
    EXPECT_EQ(database.GetWellInterStratum("W1")->GetDataCount(), 1);
    EXPECT_EQ(database.GetWellShoot("W1")->GetData(0)->GetType(), CString("TYPE"));
    EXPECT_EQ(database.GetWellFaultPoint("W1")->GetData(0)->GetFaultName(), CString("F1"));
    EXPECT_EQ(database.GetWellLog("W1")->GetColumn("GR")->GetValue(1000.25), 85.0);
    EXPECT_EQ(database.GetWellLogTypeManager()->GetUnitByType("gr"), CString("API"));
}

TEST(WellFieldBuilderTest, RefusesMisuse)
{
    CWellDataManager database;
    CWellFieldBuilder builder(database);
    EXPECT_THROW(builder.Stratum(0, "S1", 1000.0, 5.0), CInvalidArgException);
    EXPECT_THROW(builder.Catalogue(1, "S1-1", "missing parent"), CInvalidArgException);
    builder.Well("W1", 0.0, 0.0);
    EXPECT_THROW(builder.Curve("GR", "API", {1000.0}, {}), CInvalidArgException);
}

}  // namespace
