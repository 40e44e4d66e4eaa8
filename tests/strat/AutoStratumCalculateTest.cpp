#include <gtest/gtest.h>

#include <vector>

#include "framework/dialog/ScriptedMessageBox.h"
#include "progress/RecordingProcessDialog.h"
#include "strat/AutoStratumField.h"
#include "strat/TrendSurfaceCalculation.h"
#include "support/GbkPrinting.h"
#include "welldb/WellValues.h"

namespace {

constexpr double kUnset = WELL_NO_VALUE;

class AutoStratumCalculateTest : public ::testing::Test {
protected:
    void Calculate(std::initializer_list<const char*> standard, std::initializer_list<const char*> compare)
    {
        for (const char* name : standard) field.Manager().AddStandard(name);
        for (const char* name : compare) field.Manager().AddCompare(name);
        MessageBoxScope messageScope(messages);
        ProcessDialogScope progressScope(progress);
        field.Manager().AutoStratumCalculate();
    }

    AutoStratumField field;
    ScriptedMessageBox messages;
    RecordingProcessDialog progress;
};

TEST_F(AutoStratumCalculateTest, WeightsFallWithTheFourthPowerOfTheDistance)
{
    field.Well("S1", 100.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("S2", 0.0, 150.0, {1100.0, 1110.0, 1120.0})
        .Well("C", 0.0, 0.0, {900.0, 910.0, 920.0});
    Calculate({"S1", "S2"}, {"C"});
    const std::vector<double> tops = field.Tops("C");
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[0], 1016.5, 0.05);
    EXPECT_NEAR(tops[2], 1036.5, 0.05);
    EXPECT_TRUE(messages.Requests().empty());
    EXPECT_EQ(field.Database().GetModifyFlag(), 1);
}

TEST_F(AutoStratumCalculateTest, AWellAtAStandardWellsPlaceTakesItsTops)
{
    field.Well("S1", 0.0, 0.0, {1200.0, 1210.0, 1220.0})
        .Well("S2", 50.0, 0.0, {1300.0, 1310.0, 1320.0})
        .Well("C", 0.0, 0.0);
    Calculate({"S2", "S1"}, {"C"});
    EXPECT_EQ(field.Tops("C"), (std::vector<double>{1200.0, 1210.0, 1220.0}));
}

TEST_F(AutoStratumCalculateTest, StandardWellsCountUpToExactlyTheRadius)
{
    field.Well("S1", 0.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("S2", 5000.0, 0.0, {1100.0, 1110.0, 1120.0})
        .Well("AT", 200.0, 0.0, {1.5, 2.5, 3.5})
        .Well("BEYOND", 0.0, 200.5, {1.5, 2.5, 3.5});
    Calculate({"S1", "S2"}, {"AT", "BEYOND"});
    EXPECT_EQ(field.Tops("AT"), (std::vector<double>{1000.0, 1010.0, 1020.0}));
    EXPECT_EQ(field.Tops("BEYOND"), (std::vector<double>{kUnset, kUnset, kUnset}));
}

TEST_F(AutoStratumCalculateTest, ATopNotBelowTheEstimateAboveIsNotWritten)
{
    // Both standard wells hold the same tops, so the estimate is exactly those tops.
    field.Well("S1", 0.0, 0.0, {1500.0, 1490.0, 1510.0})
        .Well("S2", 1000.0, 0.0, {1500.0, 1490.0, 1510.0})
        .Well("C", 0.0, 100.0, {1.5, 2.5, 3.5});
    // Cleaning lifts 1490 to 1500, which is not below the 1500 above it.
    Calculate({"S1", "S2"}, {"C"});
    EXPECT_EQ(field.Tops("C"), (std::vector<double>{1500.0, kUnset, 1510.0}));
}

TEST_F(AutoStratumCalculateTest, OneStandardWellIsRefusedAndNothingChanges)
{
    field.Well("S1", 0.0, 0.0, {1000.0, 1010.0, 1020.0}).Well("C", 10.0, 0.0, {900.0, 910.0, 920.0});
    Calculate({"S1"}, {"C"});
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, CString("至少选择2口标准井"));
    EXPECT_EQ(field.Tops("C"), (std::vector<double>{900.0, 910.0, 920.0}));
    EXPECT_EQ(field.Database().GetModifyFlag(), 0);
    EXPECT_TRUE(progress.Events().empty());
}

TEST_F(AutoStratumCalculateTest, NoCompareWellIsRefused)
{
    field.Well("S1", 0.0, 0.0, {1000.0}).Well("S2", 10.0, 0.0, {1000.0});
    Calculate({"S1", "S2"}, {});
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].text, CString("至少选择1口对比井"));
}

TEST_F(AutoStratumCalculateTest, WithoutStrataOrDatabaseNothingIsAsked)
{
    field.Well("S1", 0.0, 0.0).Well("C", 10.0, 0.0);
    field.Root().SetGradeMax(3);
    Calculate({"S1"}, {"C"});
    field.Root().SetWellDataMan(nullptr);
    Calculate({}, {});
    EXPECT_TRUE(messages.Requests().empty());
}

TEST_F(AutoStratumCalculateTest, CoarserGradesAreRebuiltAndTheProgressFollowsTheCompareWells)
{
    field.Well("S1", 0.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("S2", 100.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("C1", 50.0, 0.0, {1.5, 2.5, 3.5})
        .Well("C2", 50.0, 10.0);
    field.Builder().InterpreterLog();
    field.Builder().SandStratum(1003.0, 2.0);
    Calculate({"S1", "S2"}, {"C1", "C2"});
    EXPECT_EQ(field.Tops("C1", 0), (std::vector<double>{1000.0}));
    EXPECT_EQ(field.Tops("C2", 0), (std::vector<double>{1000.0}));
    // C2's log was made before its sand stratum: rebuilding it takes the sand stratum in.
    const CInterpreterLog& log = *field.Database().GetInterpreterLog("C2");
    EXPECT_EQ(log.GetIntervals(CInterpreterLog::SandStratum),
              (std::vector<CInterpreterLog::Interval>{{1003.0, 1005.0}}));
    using Call = RecordingProcessDialog::Call;
    EXPECT_EQ(progress.Events(),
              (std::vector<RecordingProcessDialog::Event>{{Call::SetTitle, "正在计算....", 0},
                                                          {Call::SetMaxValue, {}, 2},
                                                          {Call::SetPos, {}, 0},
                                                          {Call::SetPos, {}, 0},
                                                          {Call::SetTitle, "C1", 0},
                                                          {Call::SetPos, {}, 1},
                                                          {Call::SetTitle, "C2", 0},
                                                          {Call::Uninitialize, {}, 0}}));
}

// The wells after a standard well whose first top is negative take no part; neither do wells
// the position table does not know or that have no strata at the grade.
TEST_F(AutoStratumCalculateTest, OnlyUsableWellsTakePart)
{
    field.Well("S0", 0.0, 10.0, {1000.0, 1010.0, 1020.0})
        .Well("S1", 0.0, -10.0, {1000.0, 1010.0, 1020.0})
        .Well("NEGATIVE", 20.0, 0.0, {-5.0, 1010.0, 1020.0})
        .Well("AFTER", 30.0, 0.0, {3000.0, 3010.0, 3020.0})
        .Well("C", 0.0, 0.0, {1.5, 2.5, 3.5});
    field.Builder().Well("NOSTRATA", 10.0, 0.0);
    Calculate({"S0", "S1", "GHOST", "NOSTRATA", "NEGATIVE", "AFTER"}, {"GHOST", "NOSTRATA", "C"});
    EXPECT_TRUE(messages.Requests().empty());
    EXPECT_EQ(field.Tops("C"), (std::vector<double>{1000.0, 1010.0, 1020.0}));
    EXPECT_TRUE(field.Tops("NOSTRATA").empty());
    EXPECT_EQ(progress.Events()[1],
              (RecordingProcessDialog::Event{RecordingProcessDialog::Call::SetMaxValue, {}, 1}));
}

TEST(TrendSurfaceCalculationTest, CleaningKeepsTopsInOrderAndWithinTheField)
{
    struct Case {
        std::vector<double> tops;
        std::vector<double> column;
    };
    const Case cases[] = {
        {{1200.0, 1190.0, 1250.0, 20000.0}, {1200.0, 1200.0, 1250.0, 1250.0}},
        {{20000.0, 20000.0, 1300.0}, {1300.0, 1300.0, 1300.0}},
        {{1500.0, 1490.0, 1510.0}, {1500.0, 1500.0, 1510.0}},
        {{kUnset, 1000.0, -3.0, 1010.0}, {1000.0, 1000.0, 1000.0, 1010.0}},
        {{kUnset, kUnset}, {kUnset, kUnset}},
    };
    for (const Case& c : cases) EXPECT_EQ(TrendSurfaceCalculation::CleanColumn(c.tops), c.column);
}

// Checked on the wells that take part, not on the names listed, since writing back would clear
// every compare well's tops even where the surface has nothing to give.
TEST_F(AutoStratumCalculateTest, TooFewWellsTakingPartAreRefusedAsShortListsAre)
{
    field.Well("NEGATIVE", 0.0, 0.0, {-5.0, 1010.0, 1020.0})
        .Well("S1", 10.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("S2", 20.0, 0.0, {1000.0, 1010.0, 1020.0})
        .Well("C", 5.0, 0.0, {900.0, 910.0, 920.0});
    Calculate({"NEGATIVE", "S1", "S2"}, {"C"});
    field.Manager().ClearStandard();
    field.Manager().ClearCompare();
    Calculate({"S1", "GHOST"}, {"C"});
    field.Manager().ClearStandard();
    field.Manager().ClearCompare();
    Calculate({"S1", "S2"}, {"GHOST"});
    ASSERT_EQ(messages.Requests().size(), 3u);
    EXPECT_EQ(messages.Requests()[0].text, CString("至少选择2口标准井"));
    EXPECT_EQ(messages.Requests()[1].text, CString("至少选择2口标准井"));
    EXPECT_EQ(messages.Requests()[2].text, CString("至少选择1口对比井"));
    EXPECT_EQ(field.Tops("C"), (std::vector<double>{900.0, 910.0, 920.0}));
    EXPECT_EQ(field.Database().GetModifyFlag(), 0);
}

}  // namespace
