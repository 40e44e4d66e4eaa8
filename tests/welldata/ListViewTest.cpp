#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldata/CORQLogWellFaultPoint.h"
#include "welldata/CORQLogWellFineStratum.h"
#include "welldata/CORQLogWellInterStratum.h"
#include "welldata/CORQLogWellPosition.h"
#include "welldata/CORQLogWellSandStratum.h"
#include "welldata/CORQLogWellShoot.h"
#include "welldata/CORQLogWellStratum.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

// Well W1 with two records in every list.
void BuildTwoOfEach(CWellDataManager& database)
{
    CWellFieldBuilder(database)
        .Well("W1", 10.0, 20.0, 30.0)
        .Stratum(1, "S1", 1000.0, 5.0)
        .Stratum(1, "S2", 1005.0, 5.0)
        .FineStratum(1, "S1", 1001.0, 1.0, [](WELLFINESTRATUM& r) { r.SetFaciesType("channel"); })
        .FineStratum(1, "S2", 1006.0, 1.0, [](WELLFINESTRATUM& r) { r.SetFaciesType("bar"); })
        .SandStratum(1001.0, 1.0)
        .SandStratum(1006.0, 1.0)
        .InterStratum(1002.5, 0.2)
        .InterStratum(1007.5, 0.3)
        .Shoot(1001.0, 1.0, "A")
        .Shoot(1006.0, 2.0, "B")
        .FaultPoint(1003.0, "F1")
        .FaultPoint(1008.0, "F2");
}

// How each list view is aimed at W1's list and counted.
struct StratumViews {
    using View = CORQLogWellStratum;
    static void Aim(View& view, CWellDataManager& db) { view.SetWellStratum(db.GetWellStratum(1, "W1")); }
    static int Count(const View& view) { return view.GetStratumCount(); }
};
struct FineStratumViews {
    using View = CORQLogWellFineStratum;
    static void Aim(View& view, CWellDataManager& db)
    {
        view.SetWellFineStratum(db.GetWellFineStratum(1, "W1"));
    }
    static int Count(const View& view) { return view.GetDataCount(); }
};
struct SandStratumViews {
    using View = CORQLogWellSandStratum;
    static void Aim(View& view, CWellDataManager& db)
    {
        view.SetWellSandStratum(db.GetWellSandStratum("W1"));
    }
    static int Count(const View& view) { return view.GetSandCount(); }
};
struct InterStratumViews {
    using View = CORQLogWellInterStratum;
    static void Aim(View& view, CWellDataManager& db)
    {
        view.SetWellInterStartum(db.GetWellInterStratum("W1"));
    }
    static int Count(const View& view) { return view.GetDataCount(); }
};
struct ShootViews {
    using View = CORQLogWellShoot;
    static void Aim(View& view, CWellDataManager& db) { view.SetWellShoot(db.GetWellShoot("W1")); }
    static int Count(const View& view) { return view.GetShootCount(); }
};
struct FaultPointViews {
    using View = CORQLogWellFaultPoint;
    static void Aim(View& view, CWellDataManager& db) { view.SetWellFaultPoint(db.GetWellFaultPoint("W1")); }
    static int Count(const View& view) { return view.GetDataCount(); }
};

template <class VIEWS>
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() { BuildTwoOfEach(m_database); }

    CWellDataManager m_database;
    typename VIEWS::View m_view;
};

using ListViews = ::testing::Types<StratumViews, FineStratumViews, SandStratumViews, InterStratumViews,
                                   ShootViews, FaultPointViews>;
TYPED_TEST_SUITE(ListViewTest, ListViews);

TYPED_TEST(ListViewTest, UnaimedViewCountsNothingAndRefusesGetData)
{
    EXPECT_FALSE(this->m_view.IsAimed());
    EXPECT_EQ(TypeParam::Count(this->m_view), 0);
    EXPECT_THROW(this->m_view.GetData(0), CInvalidArgException);
}

TYPED_TEST(ListViewTest, GetDataReaimsTheOneEmbeddedRecordView)
{
    TypeParam::Aim(this->m_view, this->m_database);
    ASSERT_EQ(TypeParam::Count(this->m_view), 2);
    const auto* first = this->m_view.GetData(0);
    const auto* second = this->m_view.GetData(1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->IsAimed());
}

TYPED_TEST(ListViewTest, GetDataOutsideTheListRaises)
{
    TypeParam::Aim(this->m_view, this->m_database);
    EXPECT_THROW(this->m_view.GetData(-1), CInvalidArgException);
    EXPECT_THROW(this->m_view.GetData(2), CInvalidArgException);
}

TEST(ListViewContentTest, RecordViewShowsTheRecordFetchedLast)
{
    CWellDataManager database;
    BuildTwoOfEach(database);
    CORQLogWellShoot shoots;
    shoots.SetWellShoot(database.GetWellShoot("W1"));
    ORQLOGWELLSHOOT* earlier = shoots.GetData(0);
    EXPECT_EQ(earlier->GetType(), CString("A"));
    shoots.GetData(1);
    EXPECT_EQ(earlier->GetType(), CString("B"));
    EXPECT_EQ(earlier->GetBottomDepth(), 1008.0);
}

TEST(ListViewContentTest, DepthRangesOfEveryIntervalList)
{
    CWellDataManager database;
    BuildTwoOfEach(database);
    CORQLogWellFineStratum fine;
    CORQLogWellSandStratum sand;
    CORQLogWellInterStratum inter;
    fine.SetWellFineStratum(database.GetWellFineStratum(1, "W1"));
    sand.SetWellSandStratum(database.GetWellSandStratum("W1"));
    inter.SetWellInterStartum(database.GetWellInterStratum("W1"));

    int start = 0;
    int stop = 0;
    EXPECT_EQ(fine.GetStartAndStopIndex(1005.0, 1010.0, start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(sand.GetStartAndStopIndex(1000.0, 1010.0, start, stop), 1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(inter.GetStartAndStopIndex(1002.0, 1003.0, start, stop), 1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(inter.GetStartAndStopIndex(2000.0, 2010.0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
}

TEST(ListViewContentTest, UnaimedIntervalListsFindNothing)
{
    CORQLogWellFineStratum fine;
    CORQLogWellSandStratum sand;
    CORQLogWellInterStratum inter;
    int start = 7;
    int stop = 7;
    EXPECT_EQ(fine.GetStartAndStopIndex("S1", start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    start = stop = 7;
    EXPECT_EQ(fine.GetStartAndStopIndex(0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    start = stop = 7;
    EXPECT_EQ(fine.GetStartAndStopIndex(0.0, 9000.0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    start = stop = 7;
    EXPECT_EQ(sand.GetStartAndStopIndex(0.0, 9000.0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    start = stop = 7;
    EXPECT_EQ(inter.GetStartAndStopIndex(0.0, 9000.0, start, stop), 0);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(stop, -1);
    EXPECT_TRUE(fine.GetFacies(0.0, 9000.0).IsEmpty());
}

TEST(ListViewContentTest, FineStratumLookUpsAndFacies)
{
    CWellDataManager database;
    CWellFieldBuilder(database).Catalogue(1, "S1").Catalogue(1, "S2");
    BuildTwoOfEach(database);
    CWellFieldBuilder(database).Well("W1", 10.0, 20.0).FineStratum(1, "S2", 1008.0, 1.0);
    CORQLogWellFineStratum fine;
    fine.SetWellFineStratum(database.GetWellFineStratum(1, "W1"));

    int start = 0;
    int stop = 0;
    EXPECT_EQ(fine.GetStartAndStopIndex("S2", start, stop), 1);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 2);
    EXPECT_EQ(fine.GetStartAndStopIndex(1, start, stop), 1);  // catalogue index of S2
    EXPECT_EQ(start, 1);
    EXPECT_EQ(stop, 2);

    EXPECT_EQ(fine.GetFacies(1005.0, 1010.0), CString("bar"));  // the first inside
    EXPECT_EQ(fine.GetFacies(1000.0, 1010.0), CString("channel"));
    EXPECT_TRUE(fine.GetFacies(1100.0, 1110.0).IsEmpty());
}

TEST(PositionViewTest, AnswersFromTheTableOrNothing)
{
    CORQLogWellPosition positions;
    EXPECT_EQ(positions.GetDataCount(), 0);
    EXPECT_EQ(positions.FindData("W1"), -1);
    EXPECT_TRUE(positions.GetName(0).IsEmpty());
    EXPECT_EQ(positions.GetX(0), 0.0);
    EXPECT_EQ(positions.GetY(0), 0.0);
    EXPECT_EQ(positions.GetZ(0), 0.0);

    CWellDataManager database;
    CWellFieldBuilder(database).Well("W1", 10.0, 20.0, 30.0).Well("W2", 40.0, 50.0, 60.0);
    positions.SetWellPosition(database.GetWellPosition());
    EXPECT_EQ(positions.GetDataCount(), 2);
    EXPECT_EQ(positions.FindData("W2"), 1);
    EXPECT_EQ(positions.FindData("W3"), -1);
    EXPECT_EQ(positions.GetName(1), CString("W2"));
    EXPECT_EQ(positions.GetX(1), 40.0);
    EXPECT_EQ(positions.GetY(1), 50.0);
    EXPECT_EQ(positions.GetZ(1), 60.0);
    EXPECT_THROW(positions.GetName(2), CInvalidArgException);
}

}  // namespace
