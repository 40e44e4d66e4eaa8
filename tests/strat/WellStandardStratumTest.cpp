#include "strat/CWellStandardStratum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"

namespace {

STDSTRATUM Stratum(int id, double top, double thick = 10.0)
{
    STDSTRATUM stratum;
    stratum.m_iStratumID = id;
    stratum.m_dTopDepth = top;
    stratum.m_dThick = thick;
    return stratum;
}

std::vector<int> Ids(const CWellStandardStratum& well)
{
    std::vector<STDSTRATUM> strata;
    well.GetWellStratum(strata);
    std::vector<int> ids;
    for (const STDSTRATUM& stratum : strata) ids.push_back(stratum.m_iStratumID);
    return ids;
}

TEST(WellStandardStratumTest, NewStratumHasTheDocumentedDefaults)
{
    const STDSTRATUM stratum;
    EXPECT_TRUE(stratum.m_strStratumName.IsEmpty());
    EXPECT_EQ(stratum.m_strCurveType, CString("RMN"));
    EXPECT_EQ(stratum.m_Color, 255u);
    EXPECT_EQ(stratum.m_dTopDepth, 3.4028234663852886e38);
    EXPECT_EQ(stratum.m_dThick, 3.4028234663852886e38);
    EXPECT_EQ(stratum.m_dDistance, 200.0);
    EXPECT_EQ(stratum.m_iStratumID, 0);
}

TEST(WellStandardStratumTest, TopsWithinATenthSortAsEqual)
{
    struct Case {
        double first, second;
        int firstBefore, secondBefore;
    };
    const Case cases[] = {
        {1000.00, 1000.08, 0, 0},
        {1000.00, 1000.11, 1, 0},
        {1000.00, std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(Stratum(1, c.first) < Stratum(2, c.second), c.firstBefore);
        EXPECT_EQ(Stratum(2, c.second) < Stratum(1, c.first), c.secondBefore);
    }
}

TEST(WellStandardStratumTest, SortingKeepsCloseTopsInTheirOrderAndSurvivesUnorderedTops)
{
    CWellStandardStratum well;
    // 1000.00, 1000.08 and 1000.16 are pairwise close but the ends are not: no strict order.
    well.SetWellStratum({Stratum(1, 1020.0), Stratum(2, 1000.08), Stratum(3, 1000.0), Stratum(4, 1000.16),
                         Stratum(6, 990.0)});
    EXPECT_EQ(Ids(well), (std::vector<int>{6, 2, 3, 4, 1}));

    // A missing top is equivalent to every other and stops strata from passing it; sorting
    // keeps every stratum all the same.
    well.AddWellStratum(Stratum(7, std::nan("")));
    well.AddWellStratum(Stratum(8, 980.0));
    EXPECT_EQ(Ids(well), (std::vector<int>{6, 2, 3, 4, 1, 7, 8}));
}

TEST(WellStandardStratumTest, AddingSortsAndIgnoresAnIdentifierInUse)
{
    CWellStandardStratum well;
    well.AddWellStratum(Stratum(1, 1010.0));
    well.AddWellStratum(Stratum(2, 1000.0));
    STDSTRATUM duplicate = Stratum(1, 900.0);
    duplicate.m_strStratumName = "替换";
    well.AddWellStratum(duplicate);
    EXPECT_EQ(Ids(well), (std::vector<int>{2, 1}));
    EXPECT_TRUE(well.GetWellStratum(1)->m_strStratumName.IsEmpty());
    EXPECT_EQ(well.FindStratumByID(1), 1);
    EXPECT_EQ(well.FindStratumByID(3), -1);
}

TEST(WellStandardStratumTest, SetByIdentifierOverwritesInPlaceWithoutSorting)
{
    CWellStandardStratum well;
    well.SetWellStratum({Stratum(1, 1000.0), Stratum(2, 1010.0)});
    well.SetWellStratum(2, Stratum(7, 900.0));
    EXPECT_EQ(Ids(well), (std::vector<int>{1, 7}));
    EXPECT_EQ(well.GetWellStratum(1)->m_dTopDepth, 900.0);

    well.SetWellStratum(5, Stratum(5, 800.0));  // no such identifier
    EXPECT_EQ(Ids(well), (std::vector<int>{1, 7}));
}

TEST(WellStandardStratumTest, DeletingRenumbersTheIdentifiersAbove)
{
    CWellStandardStratum well;
    well.SetWellStratum({Stratum(1, 1000.0), Stratum(2, 1010.0), Stratum(3, 1020.0), Stratum(5, 1030.0)});
    well.DeleteWellStratum(2);
    EXPECT_EQ(Ids(well), (std::vector<int>{1, 2, 4}));
    well.DeleteWellStratum(9);
    EXPECT_EQ(Ids(well), (std::vector<int>{1, 2, 4}));
}

TEST(WellStandardStratumTest, FindByDepthAtBothEndsAndInGaps)
{
    CWellStandardStratum well;
    well.SetWellStratum({Stratum(1, 1000.0, 10.0), Stratum(2, 1020.0, 10.0)});
    struct Case {
        double depth;
        int index;
    };
    const Case cases[] = {{999.9, -1},  {1000.0, 0}, {1005.0, 0}, {1010.0, 0},
                          {1015.0, -1}, {1020.0, 1}, {1030.0, 1}, {1030.1, -1}};
    for (const Case& c : cases) EXPECT_EQ(well.FindStratumByDepth(c.depth), c.index) << c.depth;
    EXPECT_EQ(CWellStandardStratum().FindStratumByDepth(1000.0), -1);
}

TEST(WellStandardStratumTest, FindByDepthLetsTheFirstReachingStratumDecide)
{
    CWellStandardStratum well;
    // Tops within a tenth keep the order given, so the deeper-topped stratum stays first.
    well.SetWellStratum({Stratum(1, 1000.05, 1.0), Stratum(2, 1000.0, 10.0)});
    ASSERT_EQ(Ids(well), (std::vector<int>{1, 2}));
    EXPECT_EQ(well.FindStratumByDepth(1000.02), -1);  // stratum 2 holds it but is never looked at
    EXPECT_EQ(well.FindStratumByDepth(1000.5), 0);
    EXPECT_EQ(well.FindStratumByDepth(1005.0), 1);
}

TEST(WellStandardStratumTest, IndexOutsideTheListIsRefused)
{
    CWellStandardStratum well;
    well.AddWellStratum(Stratum(1, 1000.0));
    EXPECT_NO_THROW(well.GetWellStratum(0));
    EXPECT_THROW(well.GetWellStratum(1), CInvalidArgException);
    EXPECT_THROW(well.GetWellStratum(-1), CInvalidArgException);
}

TEST(WellStandardStratumTest, EntriesCompareByWellNameOnly)
{
    CWellStandardStratum a;
    CWellStandardStratum b;
    a.SetWellName("北1-1");
    b.SetWellName("北1-1");
    b.AddWellStratum(Stratum(1, 1000.0));
    EXPECT_TRUE(a == b);
    b.SetWellName("北1-1 ");
    EXPECT_FALSE(a == b);
}

}  // namespace
