#include <gtest/gtest.h>

#include <limits>

#include "support/GbkPrinting.h"
#include "welldata/CORQLogWellFaultPoint.h"
#include "welldata/CORQLogWellFineStratum.h"
#include "welldata/CORQLogWellInterStratum.h"
#include "welldata/CORQLogWellSandStratum.h"
#include "welldata/CORQLogWellShoot.h"
#include "welldata/CORQLogWellStratum.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

struct TopDepthCase {
    double given;
    double stored;
};

// A top of 1 m or less never replaces the stored 1500.
constexpr TopDepthCase kTopDepthCases[] = {
    {0.5, 1500.0},
    {1.0, 1500.0},
    {0.0, 1500.0},
    {-20.0, 1500.0},
    {std::numeric_limits<double>::quiet_NaN(), 1500.0},
    {1.01, 1.01},
    {1234.5, 1234.5},
};

TEST(RecordViewTest, SetTopDepthStoresOnlyDepthsAboveOneMetre)
{
    for (const TopDepthCase& c : kTopDepthCases) {
        SCOPED_TRACE(c.given);
        WELLSTRATUM stratum;
        stratum.SetTopDepth(1500.0);
        ORQLOGWELLSTRATUM stratumView;
        stratumView.SetWellStratum(&stratum);
        stratumView.SetTopDepth(c.given);
        EXPECT_EQ(stratum.GetTopDepth(), c.stored);

        WELLSHOOT shoot;
        shoot.SetTopDepth(1500.0);
        ORQLOGWELLSHOOT shootView;
        shootView.SetWellShoot(&shoot);
        shootView.SetTopDepth(c.given);
        EXPECT_EQ(shoot.GetTopDepth(), c.stored);
    }
}

TEST(RecordViewTest, ThicknessAndDensityTakeAnyValue)
{
    WELLSTRATUM stratum;
    ORQLOGWELLSTRATUM stratumView;
    stratumView.SetWellStratum(&stratum);
    stratumView.SetThick(0.0);
    EXPECT_EQ(stratum.GetThick(), 0.0);

    WELLSHOOT shoot;
    ORQLOGWELLSHOOT shootView;
    shootView.SetWellShoot(&shoot);
    shootView.SetThick(-1.0);
    shootView.SetDensity(0.5);
    EXPECT_EQ(shoot.GetThick(), -1.0);
    EXPECT_EQ(shoot.GetDensity(), 0.5);
}

TEST(RecordViewTest, UnaimedRecordViewsAnswerZeroAndEmptyAndIgnoreWrites)
{
    ORQLOGWELLSTRATUM stratum;
    EXPECT_FALSE(stratum.IsAimed());
    for (double value : {stratum.GetTopDepth(), stratum.GetThick(), stratum.GetBottomDepth(),
                         stratum.GetTotalSandStratumThick(), stratum.GetTotalSandThick(),
                         stratum.GetTotalNetValidThick(), stratum.GetPore(), stratum.GetPenetrability(),
                         stratum.GetOilSaturation(), stratum.GetWaterSaturation()}) {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_EQ(stratum.GetIndex(), 0);
    EXPECT_TRUE(stratum.GetName().IsEmpty());
    EXPECT_TRUE(stratum.GetLog().IsEmpty());
    EXPECT_TRUE(stratum.GetFaciesType().IsEmpty());
    stratum.SetTopDepth(1000.0);
    stratum.SetThick(5.0);
    stratum.SetFaciesType("bar");

    ORQLOGWELLFINESTRATUM fine;
    for (double value :
         {fine.GetSandStratumTopDepth(), fine.GetSandStratumThick(), fine.GetSandTopDepth(),
          fine.GetSandThick(), fine.GetValidTopDepth(), fine.GetValidThick(), fine.GetNetValidTopDepth(),
          fine.GetNetValidThick(), fine.GetPore(), fine.GetPenetrability(), fine.GetOilSaturation(),
          fine.GetWaterSaturation(), fine.GetOriginWaterSaturation()}) {
        EXPECT_EQ(value, 0.0);
    }
    for (const CString& text : {fine.GetName(), fine.GetIndex(), fine.GetStratumGroupName(), fine.GetLog(),
                                fine.GetFaciesType(), fine.GetShoot(), fine.GetValidType()}) {
        EXPECT_TRUE(text.IsEmpty());
    }
    fine.SetPore(0.2);
    fine.SetLog("1");
    fine.SetShoot("yes");

    ORQLOGWELLSANDSTRATUM sand;
    EXPECT_EQ(sand.GetSandThick(), 0.0);
    EXPECT_EQ(sand.GetOriginWaterSaturation(), 0.0);
    EXPECT_TRUE(sand.GetValidType().IsEmpty());
    sand.SetValidType("1");

    ORQLOGWELLINTERSTRATUM inter;
    EXPECT_EQ(inter.GetDepth(), 0.0);
    EXPECT_EQ(inter.GetThick(), 0.0);

    ORQLOGWELLSHOOT shoot;
    for (double value : {shoot.GetTopDepth(), shoot.GetThick(), shoot.GetBottomDepth(), shoot.GetDensity()}) {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_TRUE(shoot.GetStratum(1).IsEmpty());
    EXPECT_TRUE(shoot.GetType().IsEmpty());
    shoot.SetType("A");
    shoot.SetDensity(16.0);

    EXPECT_FALSE(ORQLOGWELLFAULTPOINT().IsAimed());
}

TEST(RecordViewTest, ReservoirViewsReadAndWriteTheRecord)
{
    CWellDataManager database;
    CWellFieldBuilder(database)
        .Catalogue(0, "G1")
        .Catalogue(1, "S1", "G1")
        .Well("W1", 0.0, 0.0)
        .FineStratum(1, "S1", 1000.0, 4.0,
                     [](WELLFINESTRATUM& r) {
                         r.SetIndex("2");
                         r.SetSandTopDepth(1000.5);
                         r.SetSandThick(3.0);
                         r.SetValidTopDepth(1001.0);
                         r.SetValidThick(2.0);
                         r.SetNetValidTopDepth(1001.5);
                         r.SetNetValidThick(1.0);
                     })
        .SandStratum(1000.0, 4.0, [](WELLSANDSTRATUM& r) { r.SetSandThick(3.5); });

    CORQLogWellFineStratum fineList;
    fineList.SetWellFineStratum(database.GetWellFineStratum(1, "W1"));
    ORQLOGWELLFINESTRATUM& fine = *fineList.GetData(0);
    EXPECT_EQ(fine.GetName(), CString("S1"));
    EXPECT_EQ(fine.GetIndex(), CString("2"));
    EXPECT_EQ(fine.GetStratumGroupName(), CString("G1"));
    EXPECT_EQ(fine.GetSandStratumTopDepth(), 1000.0);
    EXPECT_EQ(fine.GetSandStratumThick(), 4.0);
    EXPECT_EQ(fine.GetSandTopDepth(), 1000.5);
    EXPECT_EQ(fine.GetSandThick(), 3.0);
    EXPECT_EQ(fine.GetValidTopDepth(), 1001.0);
    EXPECT_EQ(fine.GetValidThick(), 2.0);
    EXPECT_EQ(fine.GetNetValidTopDepth(), 1001.5);
    EXPECT_EQ(fine.GetNetValidThick(), 1.0);

    fine.SetPore(0.21);
    fine.SetPenetrability(150.0);
    fine.SetOilSaturation(0.6);
    fine.SetWaterSaturation(0.4);
    fine.SetOriginWaterSaturation(0.3);
    fine.SetLog("1");
    fine.SetFaciesType("channel");
    fine.SetShoot("yes");
    fine.SetValidType("2");
    const WELLFINESTRATUM& stored = *database.GetWellFineStratum(1, "W1")->GetData(0);
    EXPECT_EQ(stored.GetPore(), 0.21);
    EXPECT_EQ(stored.GetPenetrability(), 150.0);
    EXPECT_EQ(stored.GetOilSaturation(), 0.6);
    EXPECT_EQ(stored.GetWaterSaturation(), 0.4);
    EXPECT_EQ(stored.GetOriginWaterSaturation(), 0.3);
    EXPECT_EQ(stored.GetLog(), CString("1"));
    EXPECT_EQ(stored.GetFaciesType(), CString("channel"));
    EXPECT_EQ(stored.GetShoot(), CString("yes"));
    EXPECT_EQ(stored.GetValidType(), CString("2"));

    CORQLogWellSandStratum sandList;
    sandList.SetWellSandStratum(database.GetWellSandStratum("W1"));
    ORQLOGWELLSANDSTRATUM& sand = *sandList.GetData(0);
    EXPECT_EQ(sand.GetSandThick(), 3.5);
    sand.SetLog("3");
    sand.SetPore(0.18);
    EXPECT_EQ(database.GetWellSandStratum("W1")->GetData(0)->GetLog(), CString("3"));
    EXPECT_EQ(sand.GetPore(), 0.18);
}

TEST(RecordViewTest, StratumAndShootViewsReadTheDatabaseComputations)
{
    CWellDataManager database;
    CWellFieldBuilder(database)
        .Well("W1", 0.0, 0.0)
        .Stratum(1, "S1", 1000.0, 10.0)
        .SandStratum(998.0, 4.0,
                     [](WELLSANDSTRATUM& r) {
                         r.SetSandTopDepth(999.0);
                         r.SetSandThick(2.0);
                     })
        .Shoot(1001.0, 2.0, "A", [](WELLSHOOT& r) { r.SetStratum(1, "S1"); });

    CORQLogWellStratum strata;
    strata.SetWellStratum(database.GetWellStratum(1, "W1"));
    ORQLOGWELLSTRATUM& stratum = *strata.GetData(0);
    EXPECT_EQ(stratum.GetBottomDepth(), 1010.0);
    EXPECT_EQ(stratum.GetTotalSandStratumThick(), 2.0);  // the part inside the stratum only
    EXPECT_EQ(stratum.GetTotalSandThick(), 1.0);
    EXPECT_EQ(stratum.GetTotalNetValidThick(), 0.0);

    CORQLogWellShoot shoots;
    shoots.SetWellShoot(database.GetWellShoot("W1"));
    ORQLOGWELLSHOOT& shoot = *shoots.GetData(0);
    EXPECT_EQ(shoot.GetBottomDepth(), 1003.0);
    EXPECT_EQ(shoot.GetStratum(1), CString("S1"));
    shoot.SetType("B");
    EXPECT_EQ(database.GetWellShoot("W1")->GetData(0)->GetType(), CString("B"));
}

}  // namespace
