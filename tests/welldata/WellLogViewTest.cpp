#include "welldata/CORQLogWellLog.h"

#include <gtest/gtest.h>

#include "framework/CInvalidArgException.h"
#include "support/GbkPrinting.h"
#include "welldata/CORQLogWellLogColumn.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

class WellLogViewTest : public ::testing::Test {
protected:
    WellLogViewTest()
    {
        CWellFieldBuilder(m_database)
            .Well("W1", 0.0, 0.0)
            .Curve("GR_1", "API", {1000.0, 1000.5}, {1.0, 2.5})
            .Curve("SP", "MV", {1000.0, 1000.5, 1001.0}, {-10.0, -20.0, -30.0});
        CWellLog& log = *m_database.GetWellLog("W1");
        log.GetColumn("GR_1")->SetHead("GR");
        log.GetColumn("SP")->SetType("SPONTANEOUS");
        m_log.SetWellLog(&log);
    }

    CWellDataManager m_database;
    CORQLogWellLog m_log;
};

TEST_F(WellLogViewTest, ColumnGettersReaimTheOneEmbeddedColumnView)
{
    EXPECT_EQ(m_log.GetColumnCount(), 2);
    EXPECT_EQ(m_log.GetColumnName(1), CString("SP"));
    EXPECT_THROW(m_log.GetColumnName(2), CInvalidArgException);

    CORQLogWellLogColumn* byIndex = m_log.GetWellLogColumn(0);
    EXPECT_EQ(byIndex->GetName(), CString("GR_1"));
    CORQLogWellLogColumn* byName = m_log.GetWellLogColumnByName("SP");
    EXPECT_EQ(byName, byIndex);
    EXPECT_EQ(byIndex->GetName(), CString("SP"));
    EXPECT_EQ(m_log.GetWellLogColumnByType("SPONTANEOUS")->GetName(), CString("SP"));

    EXPECT_FALSE(m_log.GetWellLogColumnByName("RT")->IsAimed());
    EXPECT_FALSE(m_log.GetWellLogColumn(5)->IsAimed());
    EXPECT_EQ(byIndex->GetStartDepth(), -9999.0);
}

TEST_F(WellLogViewTest, CurveNameTests)
{
    EXPECT_EQ(m_log.HasThisCurve("GR_1"), 1);
    EXPECT_EQ(m_log.HasThisCurve("gr_1"), 0);  // exact names only
    EXPECT_EQ(m_log.HasThisCurve("GR"), 0);    // the head is not the name

    EXPECT_EQ(m_log.IsInAllCurveName("gr"), 1);  // by the head, ignoring case
    EXPECT_EQ(m_log.IsInAllCurveName("Sp"), 1);
    EXPECT_EQ(m_log.IsInAllCurveName("GR_1"), 0);
    EXPECT_EQ(m_log.IsInAllCurveName(nullptr), 0);
}

TEST_F(WellLogViewTest, GetCurveValueJoinsEveryValueWithATrailingTilde)
{
    EXPECT_EQ(m_log.GetCurveValue(0), CString("1.0000~2.5000~"));
    EXPECT_EQ(m_log.GetCurveValue(1), CString("-10.0000~-20.0000~-30.0000~"));
    EXPECT_TRUE(m_log.GetCurveValue(2).IsEmpty());
    EXPECT_TRUE(m_log.GetCurveValue(-1).IsEmpty());
}

TEST_F(WellLogViewTest, ColumnViewForwardsToTheCurve)
{
    CORQLogWellLogColumn& sp = *m_log.GetWellLogColumnByName("SP");
    EXPECT_EQ(sp.GetDepth(2), 1001.0);
    EXPECT_EQ(sp.GetValue(1), -20.0);
    EXPECT_EQ(sp.DepthGetValue(1000.25), -15.0);
    EXPECT_EQ(sp.GetStartDepth(), 1000.0);
    EXPECT_EQ(sp.GetStopDepth(), 1001.0);
    EXPECT_EQ(sp.GetInterval(), 0.5);
    EXPECT_EQ(sp.IsSameInterval(), 1);
    EXPECT_EQ(sp.GetAverageValue(1000.0, 1000.5), -15.0);
    EXPECT_EQ(sp.GetMaxValue(1000.0, 1001.0), -10.0);
    EXPECT_EQ(sp.GetMinValue(1000.0, 1001.0), -30.0);

    sp.SetValue(0, -11.0);
    EXPECT_EQ(m_database.GetWellLog("W1")->GetColumn("SP")->GetValue(0), -11.0);
    EXPECT_EQ(sp.AddValue(1000.75, -25.0), 2);
    EXPECT_EQ(sp.IsSameInterval(), 0);
    EXPECT_THROW(sp.GetDepth(4), CInvalidArgException);
}

TEST(WellLogUnaimedTest, UnaimedLogHasNoCurves)
{
    CORQLogWellLog log;
    EXPECT_EQ(log.GetColumnCount(), 0);
    EXPECT_TRUE(log.GetColumnName(0).IsEmpty());
    EXPECT_EQ(log.HasThisCurve("GR"), 0);
    EXPECT_EQ(log.IsInAllCurveName("GR"), 0);
    EXPECT_TRUE(log.GetCurveValue(0).IsEmpty());
    EXPECT_FALSE(log.GetWellLogColumn(0)->IsAimed());
    EXPECT_FALSE(log.GetWellLogColumnByName("GR")->IsAimed());
    EXPECT_FALSE(log.GetWellLogColumnByType("GR")->IsAimed());
}

TEST(WellLogUnaimedTest, UnaimedColumnAnswersNoValue)
{
    CORQLogWellLogColumn column;
    for (double value : {column.GetDepth(0), column.GetValue(0), column.DepthGetValue(1000.0),
                         column.GetStartDepth(), column.GetStopDepth(), column.GetInterval(),
                         column.GetAverageValue(1000.0, 1001.0), column.GetMaxValue(1000.0, 1001.0),
                         column.GetMinValue(1000.0, 1001.0), column.GetMaxAverageValue(1000.0, 1001.0)}) {
        EXPECT_EQ(value, -9999.0);
    }
    EXPECT_EQ(column.AddValue(1000.0, 1.0), -1);
    EXPECT_EQ(column.IsSameInterval(), 1);
    EXPECT_TRUE(column.GetName().IsEmpty());
    column.SetValue(0, 1.0);
}

}  // namespace
