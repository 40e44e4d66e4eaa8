#include "welldb/CWellLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldb/CWellLogColumn.h"

namespace {

// Samples every 0.5 m from 1000 to 1002, one of them missing.
class WellLogColumnTest : public testing::Test {
protected:
    WellLogColumnTest() : column("GR")
    {
        column.AddValue(1001.0, 70.0);
        column.AddValue(1000.0, 80.0);
        column.AddValue(1002.0, 60.0);
        column.AddValue(1000.5, 90.0);
        column.AddValue(1001.5, LOG_NO_VALUE);
    }

    CWellLogColumn column;
};

TEST_F(WellLogColumnTest, AddValueKeepsDepthsAscending)
{
    ASSERT_EQ(column.GetDataCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(column.GetDepthBuf()[i], 1000.0 + 0.5 * i);
    EXPECT_EQ(column.GetDataBuf()[1], 90.0);

    EXPECT_EQ(column.AddValue(1000.5, 95.0), 1);  // same depth: the value is replaced
    EXPECT_EQ(column.GetDataCount(), 5);
    EXPECT_EQ(column.GetValue(1), 95.0);
    EXPECT_EQ(column.AddValue(999.0, 1.0), 0);
    EXPECT_EQ(column.AddValue(NAN, 1.0), -1);
    EXPECT_EQ(column.GetValue(column.AddValue(1003.0, INFINITY)), LOG_NO_VALUE);
}

TEST(WellLogColumnAddTest, SamplesInAnyOrderEndAscendingWithTheLastValueAtEachDepth)
{
    struct Sample {
        double depth, value;
        int index;  // where AddValue says it went
    };
    struct Case {
        const char* name;
        std::vector<Sample> added;
        std::vector<double> depths, values;
    };
    const Case cases[] = {
        {"in depth order", {{1, 10, 0}, {2, 20, 1}, {3, 30, 2}}, {1, 2, 3}, {10, 20, 30}},
        {"the last depth again", {{1, 10, 0}, {2, 20, 1}, {2, 21, 1}}, {1, 2}, {10, 21}},
        {"an earlier depth again", {{1, 10, 0}, {2, 20, 1}, {1, 11, 0}}, {1, 2}, {11, 20}},
        {"shallower than all", {{2, 20, 0}, {3, 30, 1}, {1, 10, 0}}, {1, 2, 3}, {10, 20, 30}},
        {"between two", {{1, 10, 0}, {3, 30, 1}, {2, 20, 1}, {4, 40, 3}}, {1, 2, 3, 4}, {10, 20, 30, 40}},
        {"deepest first", {{3, 30, 0}, {2, 20, 0}, {1, 10, 0}}, {1, 2, 3}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        CWellLogColumn column("GR");
        column.ReserveData(2);
        for (const Sample& sample : c.added) {
            EXPECT_EQ(column.AddValue(sample.depth, sample.value), sample.index)
                << c.name << " " << sample.depth;
        }
        ASSERT_EQ(column.GetDataCount(), static_cast<int>(c.depths.size())) << c.name;
        EXPECT_EQ(std::vector<double>(column.GetDepthBuf(), column.GetDepthBuf() + c.depths.size()), c.depths)
            << c.name;
        EXPECT_EQ(std::vector<double>(column.GetDataBuf(), column.GetDataBuf() + c.values.size()), c.values)
            << c.name;
    }
}

TEST_F(WellLogColumnTest, ValueAtDepthInterpolatesInsideTheCurveOnly)
{
    struct Case {
        double depth, value;
    };
    // 1001.5 is the missing sample: 1001.25 lies next to it.
    const Case cases[] = {
        {1000.0, 80.0},          {1000.25, 85.0},        {1000.75, 80.0},
        {1002.0, 60.0},          {999.99, LOG_NO_VALUE}, {1002.01, LOG_NO_VALUE},
        {1001.25, LOG_NO_VALUE}, {1001.5, LOG_NO_VALUE}, {NAN, LOG_NO_VALUE},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(column.GetValue(c.depth), c.value) << c.depth;
    EXPECT_EQ(CWellLogColumn("empty").GetValue(1000.0), LOG_NO_VALUE);
}

TEST_F(WellLogColumnTest, ExtentAndSampling)
{
    EXPECT_EQ(column.GetStartDepth(), 1000.0);
    EXPECT_EQ(column.GetStopDepth(), 1002.0);
    EXPECT_EQ(column.GetInterval(), 0.5);
    EXPECT_EQ(column.IsSameInterval(), 1);
    column.AddValue(1002.7, 1.0);
    EXPECT_EQ(column.IsSameInterval(), 0);

    CWellLogColumn empty("empty");
    EXPECT_EQ(empty.GetStartDepth(), LOG_NO_VALUE);
    EXPECT_EQ(empty.GetStopDepth(), LOG_NO_VALUE);
    EXPECT_EQ(empty.GetInterval(), 0.0);
    EXPECT_EQ(empty.IsSameInterval(), 1);
    EXPECT_EQ(empty.GetDepthBuf(), nullptr);
}

TEST_F(WellLogColumnTest, StatisticsSkipMissingSamples)
{
    EXPECT_DOUBLE_EQ(column.GetAverageValue(1000.0, 1002.0), 75.0);
    EXPECT_EQ(column.GetMaxValue(1000.0, 1002.0), 90.0);
    EXPECT_EQ(column.GetMinValue(1000.0, 1002.0), 60.0);
    EXPECT_EQ(column.GetMaxValue(1000.6, 1001.0), 70.0);
    EXPECT_EQ(column.GetAverageValue(1001.4, 1001.6), LOG_NO_VALUE);  // only the missing one
    EXPECT_EQ(column.GetMinValue(1003.0, 1004.0), LOG_NO_VALUE);
    EXPECT_EQ(column.GetMaxValue(1002.0, 1000.0), LOG_NO_VALUE);
}

TEST_F(WellLogColumnTest, StartAndStopIndexOfAnInterval)
{
    struct Case {
        double top, bottom;
        int found, start, stop;
    };
    const Case cases[] = {
        {1000.0, 1002.0, 1, 0, 4},   {1000.1, 1001.0, 1, 1, 2},   {999.0, 1000.0, 1, 0, 0},
        {1000.6, 1000.9, 0, -1, -1}, {1003.0, 1004.0, 0, -1, -1}, {1001.0, 1000.0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        int start = 7;
        int stop = 7;
        EXPECT_EQ(column.GetStartAndStopIndex(c.top, c.bottom, start, stop), c.found)
            << c.top << ".." << c.bottom;
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(stop, c.stop);
    }
}

TEST_F(WellLogColumnTest, FindDataByDepthGivesTheSampleAtOrAbove)
{
    struct Case {
        double depth;
        int index;
    };
    const Case cases[] = {{1000.0, 0}, {1000.4, 0}, {1000.5, 1}, {1001.9, 3},
                          {1002.0, 4}, {999.9, -1}, {1002.1, -1}};
    for (const Case& c : cases) EXPECT_EQ(column.FindDataByDepth(c.depth), c.index) << c.depth;
}

TEST_F(WellLogColumnTest, SampleIndexOutsideTheCurveRaises)
{
    EXPECT_THROW(column.GetDepth(5), CInvalidArgException);
    EXPECT_THROW(column.GetValue(-1), CInvalidArgException);
    EXPECT_THROW(column.SetValue(5, 1.0), CInvalidArgException);
    column.SetValue(4, 1.0);
    EXPECT_EQ(column.GetValue(4), 1.0);
}

TEST(WellLogTest, ColumnsByIndexNameAndType)
{
    CWellLog log;
    CWellLogColumn& gr = log.AddColumn("GR");
    gr.SetHead("Gr");
    log.AddColumn("RT").SetType("RES");
    EXPECT_EQ(&log.AddColumn("GR"), &gr);  // a known name gives its curve
    ASSERT_EQ(log.GetColumnCount(), 2);

    EXPECT_EQ(log.GetColumnName(1), CString("RT"));
    EXPECT_EQ(log.GetColumn(0), &gr);
    EXPECT_EQ(log.GetColumn("GR"), &gr);
    EXPECT_EQ(gr.GetHead(), CString("Gr"));
    EXPECT_EQ(gr.GetType(), CString("GR"));
    EXPECT_EQ(log.GetColumnByType("RES"), log.GetColumn(1));

    EXPECT_EQ(log.GetColumn(2), nullptr);
    EXPECT_EQ(log.GetColumn(-1), nullptr);
    EXPECT_EQ(log.GetColumn("gr"), nullptr);
    EXPECT_EQ(log.GetColumn(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(log.GetColumnByType("SP"), nullptr);
    EXPECT_THROW(log.GetColumnName(2), CInvalidArgException);
    EXPECT_THROW(log.AddColumn(""), CInvalidArgException);

    log.ClearData();
    EXPECT_EQ(log.GetDataCount(), 0);
}

}  // namespace
