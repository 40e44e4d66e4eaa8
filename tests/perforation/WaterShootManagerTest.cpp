/*
 * Tests CWaterShootManager, which holds a list of WATERSHOOT depth intervals, each a top depth and
 * a thickness. It checks what a default interval holds and how AddData keeps the list sorted by
 * top depth. It checks that SetData stores the caller's order unchanged until the next AddData
 * sorts it. It also checks how depth look-ups answer, including the -9999 given for an index
 * outside the list.
 */
#include "perforation/CWaterShootManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/CInvalidArgException.h"

namespace {

// The largest finite float, written as a double; a default WATERSHOOT holds it in both depth
// fields.
constexpr double kNoValue = 3.4028234663852886e38;

WATERSHOOT Interval(double top, double thick)
{
    WATERSHOOT interval;
    interval.m_dTopDepth = top;
    interval.m_dThick = thick;
    return interval;
}

std::vector<double> Thicknesses(const CWaterShootManager& manager)
{
    std::vector<double> thicknesses;
    for (int i = 0; i < manager.GetDataCount(); ++i) thicknesses.push_back(manager.GetDataThick(i));
    return thicknesses;
}

TEST(WaterShootManagerTest, NewIntervalHasNoUsableDepths)
{
    const WATERSHOOT interval;
    EXPECT_EQ(interval.m_pWaterShootManager, nullptr);
    EXPECT_EQ(interval.m_dTopDepth, kNoValue);
    EXPECT_EQ(interval.m_dThick, kNoValue);
    // The bottom is top plus thickness, so a default interval's bottom is twice the marker, which
    // is still finite as a double.
    EXPECT_EQ(interval.GetBottomDepth(), 2 * kNoValue);
}

TEST(WaterShootManagerTest, AddingSortsByTopAndKeepsEqualTopsInTheirOrder)
{
    CWaterShootManager manager;
    EXPECT_EQ(manager.GetDataBuf(), nullptr);
    for (WATERSHOOT interval : {Interval(1020.0, 1.0), Interval(1000.0, 2.0), Interval(1020.0, 3.0),
                                Interval(1000.0, 4.0), Interval(990.0, 5.0)}) {
        manager.AddData(interval);
        // AddData writes the manager into the interval it is handed, which here is the loop's own
        // copy.
        EXPECT_EQ(interval.m_pWaterShootManager, &manager);
    }
    // Tops 1020, 1000, 1020, 1000 and 990 with thicknesses 1 to 5 sort to 990(5), 1000(2),
    // 1000(4), 1020(1), 1020(3): equal tops stay in the order they were added.
    EXPECT_EQ(Thicknesses(manager), (std::vector<double>{5.0, 2.0, 4.0, 1.0, 3.0}));
    EXPECT_EQ(manager.GetData(0)->m_pWaterShootManager, nullptr);  // the stored copy was taken before
    EXPECT_EQ(manager.GetDataBuf(), manager.GetData(0));
    // Index 5 equals the count, one past the last interval, so it throws rather than returning
    // null.
    EXPECT_THROW(manager.GetData(5), CInvalidArgException);
}

TEST(WaterShootManagerTest, SetDataKeepsTheGivenOrderUntilTheNextSort)
{
    CWaterShootManager manager;
    manager.SetWellName("注1");
    const std::vector<WATERSHOOT> given{Interval(1030.0, 1.0), Interval(1010.0, 2.0)};
    manager.SetData(given.data(), static_cast<int>(given.size()));
    EXPECT_EQ(Thicknesses(manager), (std::vector<double>{1.0, 2.0}));
    // Unlike AddData's stored copy, each interval stored by SetData points back to the manager.
    EXPECT_EQ(manager.GetData(1)->m_pWaterShootManager, &manager);
    WATERSHOOT added = Interval(1020.0, 3.0);
    manager.AddData(added);
    // AddData sorts the whole list, including the two intervals SetData left unsorted: 1010(2),
    // 1020(3), 1030(1).
    EXPECT_EQ(Thicknesses(manager), (std::vector<double>{2.0, 3.0, 1.0}));

    EXPECT_THROW(manager.SetData(nullptr, 1), CInvalidArgException);
    EXPECT_THROW(manager.SetData(given.data(), -1), CInvalidArgException);
    // Both refused calls leave the three intervals in place.
    EXPECT_EQ(manager.GetDataCount(), 3);
    manager.SetData(nullptr, 0);
    EXPECT_EQ(manager.GetDataCount(), 0);
    manager.Clear();
    // Clear drops the intervals but keeps the well name.
    EXPECT_EQ(manager.GetWellName(), CString("注1"));
}

TEST(WaterShootManagerTest, DepthLookUps)
{
    CWaterShootManager manager;
    for (WATERSHOOT interval : {Interval(1000.0, 5.0), Interval(1005.0, 5.0), Interval(1020.0, 2.0)})
        manager.AddData(interval);
    const struct {
        double depth;
        int index;
    } cases[] = {{1000.0, 0}, {1003.0, 0},  {1005.0, 0}, {1007.0, 1},
                 {1010.0, 1}, {1015.0, -1}, {1022.0, 2}, {999.9, -1}};
    // The intervals are 1000-1005, 1005-1010 and 1020-1022, with both ends inside. The shared
    // depth 1005 goes to the earlier interval, 1010 still finds the second, and 1015 in the gap
    // finds nothing.
    for (const auto& c : cases) EXPECT_EQ(manager.FindDataByDepth(c.depth), c.index) << c.depth;

    EXPECT_EQ(manager.GetDataTopDepth(1), 1005.0);
    EXPECT_EQ(manager.GetDataBottomDepth(2), 1022.0);
    EXPECT_EQ(manager.GetDataThick(0), 5.0);
    for (int outside : {-1, 3}) {
        EXPECT_EQ(manager.GetDataTopDepth(outside), -9999.0);
        EXPECT_EQ(manager.GetDataBottomDepth(outside), -9999.0);
        EXPECT_EQ(manager.GetDataThick(outside), -9999.0);
    }
}

}  // namespace
