#include "welldb/CWellStratum.h"

#include <gtest/gtest.h>

#include "support/GbkPrinting.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

// Two groups, A (children A1, A2) and B (child B1), and one well W1.
class WellStratumTest : public testing::Test {
protected:
    WellStratumTest()
    {
        CWellFieldBuilder(database)
            .Catalogue(0, "A")
            .Catalogue(0, "B")
            .Catalogue(1, "A1", "A")
            .Catalogue(1, "A2", "A")
            .Catalogue(1, "B1", "B")
            .Well("W1", 0.0, 0.0);
        well = database.GetWellData("W1");
    }

    CWellStratum& Strata(int grade) { return well->CreateWellStratum(grade); }

    CWellDataManager database;
    CWellData* well = nullptr;
};

TEST_F(WellStratumTest, TableMirrorsTheCatalogueOfItsGrade)
{
    CWellStratum& strata = Strata(1);
    ASSERT_EQ(strata.GetStratumCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strata.GetData(i)->GetIndex(), i);
        EXPECT_EQ(strata.GetData(i)->GetName(), database.GetStratumName(1, i));
        EXPECT_EQ(strata.GetData(i)->GetTopDepth(), WELL_NO_VALUE);
    }
    EXPECT_EQ(strata.GetDataByName("B1"), strata.GetData(2));
    EXPECT_EQ(strata.GetDataByName("B"), nullptr);
}

TEST_F(WellStratumTest, SynchronizeFollowsCatalogueGrowthAndKeepsValues)
{
    CWellStratum& strata = Strata(0);
    strata.GetDataByName("B")->SetTopDepth(1020.0);
    database.GetStratumManager()->AddStratum(0, "C");
    strata.Synchronize();
    ASSERT_EQ(strata.GetStratumCount(), 3);
    EXPECT_EQ(strata.GetData(1)->GetTopDepth(), 1020.0);
    EXPECT_EQ(strata.GetData(2)->GetName(), CString("C"));
}

TEST_F(WellStratumTest, ClearDataKeepsTheRecordsAddressable)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(1, "A2", 1005.0, 7.0);
    CWellStratum& strata = Strata(1);
    strata.GetData(1)->SetLog("1");
    strata.ClearData();
    ASSERT_EQ(strata.GetStratumCount(), 3);
    EXPECT_EQ(strata.GetData(1)->GetName(), CString("A2"));
    EXPECT_EQ(strata.GetData(1)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(strata.GetData(1)->GetThick(), WELL_NO_VALUE);
    EXPECT_EQ(strata.GetData(1)->GetLog(), CString());
}

TEST_F(WellStratumTest, RecordsStayInPlaceWhileTheCatalogueDoesNotChange)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(1, "A1", 1000.0, 5.0);
    Strata(0);
    const WELLSTRATUM* record = Strata(1).GetData(0);
    Strata(1).ClearData();
    Strata(1).CheckStratumData();
    Strata(0).BuildFromChildStratum();
    Strata(1).Synchronize();
    EXPECT_EQ(Strata(1).GetData(0), record);
}

TEST_F(WellStratumTest, StartAndStopIndexByDepthNameAndIndex)
{
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .Stratum(1, "A1", 1000.0, 5.0)
        .Stratum(1, "A2", 1005.0, 7.0)
        .Stratum(1, "B1", 1020.0, 10.0);
    const CWellStratum& strata = Strata(1);
    int start = 0;
    int stop = 0;

    struct Case {
        double top, bottom;
        int found, start, stop;
    };
    const Case cases[] = {
        {1000.0, 1020.0, 1, 0, 2},  // ends included
        {1001.0, 1019.0, 1, 1, 1},   {1005.0, 1005.0, 1, 1, 1},
        {1030.0, 1040.0, 0, -1, -1}, {1020.0, 1000.0, 0, -1, -1},  // reversed interval
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strata.GetStartAndStopIndex(c.top, c.bottom, start, stop), c.found)
            << c.top << ".." << c.bottom;
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(stop, c.stop);
    }

    EXPECT_EQ(strata.GetStartAndStopIndex("A2", start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(strata.GetStartAndStopIndex("A", start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(strata.GetStartAndStopIndex(2, start, stop), 1);
    EXPECT_EQ(stop, 2);
    EXPECT_EQ(strata.GetStartAndStopIndex(3, start, stop), 0);
    EXPECT_EQ(stop, -1);
}

TEST_F(WellStratumTest, UnsetTopsLieInNoInterval)
{
    CWellStratum& strata = Strata(1);
    strata.GetData(0)->SetTopDepth(0.0);
    int start = 0;
    int stop = 0;
    EXPECT_EQ(strata.GetStartAndStopIndex(-1.0, 1.0e39, start, stop), 0);
}

TEST_F(WellStratumTest, BuildFromChildStratumSpansTheChildren)
{
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .Stratum(0, "A", 900.0, 1.0)  // stale values, rebuilt below
        .Stratum(0, "B", 950.0, 1.0)
        .Stratum(1, "A1", 1005.0, 7.0)
        .Stratum(1, "A2", 1000.0, 5.0);  // out of order: the shallowest top wins
    CWellStratum& groups = Strata(0);
    groups.BuildFromChildStratum();
    EXPECT_EQ(groups.GetData(0)->GetTopDepth(), 1000.0);
    EXPECT_EQ(groups.GetData(0)->GetThick(), 12.0);
    EXPECT_EQ(groups.GetData(0)->GetBottomDepth(), 1012.0);
    // B has no child with a top: it loses its values.
    EXPECT_EQ(groups.GetData(1)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(groups.GetData(1)->GetThick(), WELL_NO_VALUE);

    // A child without thickness reaches to its own top.
    Strata(1).GetDataByName("B1")->SetTopDepth(1030.0);
    groups.BuildFromChildStratum();
    EXPECT_EQ(groups.GetData(1)->GetTopDepth(), 1030.0);
    EXPECT_EQ(groups.GetData(1)->GetThick(), 0.0);
}

TEST_F(WellStratumTest, BuildFromChildStratumWithoutFinerTableChangesNothing)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(0, "A", 1000.0, 5.0);
    Strata(0).BuildFromChildStratum();
    EXPECT_EQ(Strata(0).GetData(0)->GetTopDepth(), 1000.0);
}

TEST_F(WellStratumTest, CheckStratumDataJoinsEachStratumToTheNextDeeperTop)
{
    CWellStratum& strata = Strata(1);
    strata.GetData(0)->SetTopDepth(1000.0);
    strata.GetData(0)->SetThick(5.0);
    strata.GetData(2)->SetTopDepth(1030.0);
    strata.GetData(2)->SetThick(4.0);
    strata.CheckStratumData();
    ASSERT_EQ(strata.GetStratumCount(), 3);  // A2 without top stays in its place
    EXPECT_EQ(strata.GetData(0)->GetThick(), 30.0);
    EXPECT_EQ(strata.GetData(1)->GetTopDepth(), WELL_NO_VALUE);
    EXPECT_EQ(strata.GetData(2)->GetThick(), 4.0);
}

TEST_F(WellStratumTest, TotalsCountTheSandPartsInsideTheStratum)
{
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .Stratum(0, "A", 1000.0, 12.0)
        .SandStratum(1001.0, 2.0,
                     [](WELLSANDSTRATUM& sand) {
                         sand.SetSandTopDepth(1001.5);
                         sand.SetSandThick(1.0);
                         sand.SetNetValidTopDepth(1001.5);
                         sand.SetNetValidThick(0.5);
                     })
        .SandStratum(1011.0, 3.0)             // crosses the bottom: 1 m inside
        .SandStratum(998.0, 1.0)              // above the stratum
        .SandStratum(1005.0, WELL_NO_VALUE);  // no thickness
    const WELLSTRATUM& stratum = *Strata(0).GetData(0);
    EXPECT_DOUBLE_EQ(stratum.GetTotalSandStratumThick(), 3.0);
    EXPECT_DOUBLE_EQ(stratum.GetTotalSandThick(), 1.0);
    EXPECT_DOUBLE_EQ(stratum.GetTotalNetValidThick(), 0.5);

    EXPECT_EQ(Strata(0).GetData(1)->GetTotalSandStratumThick(), 0.0);  // B has no bottom
    EXPECT_EQ(WELLSTRATUM().GetTotalSandStratumThick(), 0.0);          // outside any table
}

TEST_F(WellStratumTest, TotalsWithoutSandStrataAreZero)
{
    CWellFieldBuilder(database).Well("W1", 0.0, 0.0).Stratum(0, "A", 1000.0, 12.0);
    EXPECT_EQ(Strata(0).GetData(0)->GetTotalSandThick(), 0.0);
}

}  // namespace
