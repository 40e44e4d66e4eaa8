#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "welldata/CORQLogWellLogColumn.h"
#include "welldb/CWellLogColumn.h"

namespace {

// A curve sampled every 0.125 m from 990 m to 1010 m with values f(depth).
std::unique_ptr<CWellLogColumn> SampledCurve(const std::function<double(double)>& f)
{
    auto curve = std::make_unique<CWellLogColumn>("GR");
    for (int i = 0; i <= 160; ++i) {
        const double depth = 990.0 + i * 0.125;
        curve->AddValue(depth, f(depth));
    }
    return curve;
}

std::unique_ptr<CWellLogColumn> CurveOf(const std::vector<double>& depths, const std::vector<double>& values)
{
    auto curve = std::make_unique<CWellLogColumn>("GR");
    for (std::size_t i = 0; i < depths.size(); ++i) curve->AddValue(depths[i], values[i]);
    return curve;
}

double MaxAverage(const std::unique_ptr<CWellLogColumn>& curve, double top, double bottom)
{
    CORQLogWellLogColumn view;
    view.SetWellLogColumn(curve.get());
    return view.GetMaxAverageValue(top, bottom);
}

double SingleBump(double depth) { return 100.0 - 4.0 * (depth - 1000.0) * (depth - 1000.0); }

// Two crests, 90 at 999 m and 110 at 1001 m, meeting in a trough at 1000 m.
double DoubleBump(double depth)
{
    return depth <= 1000.0 ? 90.0 - 8.0 * (depth - 999.0) * (depth - 999.0)
                           : 110.0 - 28.0 * (depth - 1001.0) * (depth - 1001.0);
}

TEST(MaxAverageValueTest, SingleBumpGivesItsCrest)
{
    const auto curve = SampledCurve(SingleBump);
    EXPECT_DOUBLE_EQ(MaxAverage(curve, 998.0, 1002.0), 100.0);
}

TEST(MaxAverageValueTest, TwoBumpsGiveTheMeanOfBothCrests)
{
    const auto curve = SampledCurve(DoubleBump);
    EXPECT_DOUBLE_EQ(MaxAverage(curve, 998.0, 1002.0), 100.0);
    // With only the first crest inside, the second no longer counts.
    EXPECT_DOUBLE_EQ(MaxAverage(curve, 998.0, 1000.0), 90.0);
}

struct NoCrestCase {
    const char* what;
    std::function<double(double)> f;
    double top;
    double bottom;
    double expected;
};

TEST(MaxAverageValueTest, WithoutACrestTheLargestResampledValueCounts)
{
    const NoCrestCase cases[] = {
        // The 1.0 m interval takes 9 samples, the bottom one included.
        {"rising over 1 m", [](double d) { return d - 990.0; }, 1000.0, 1001.0, 11.0},
        {"falling", [](double d) { return 2000.0 - d; }, 1000.0, 1003.0, 1000.0},
        {"flat", [](double) { return 42.0; }, 1000.0, 1003.0, 42.0},
        // A 0.2 spike on a ramp rising 0.125 per sample is a crest of the samples but not of the
        // smoothed curve.
        {"spike on a ramp", [](double d) { return d - 990.0 + (d == 1001.5 ? 0.2 : 0.0); }, 1000.0, 1003.0,
         13.0},
        // One sample only: nothing to smooth and no inner sample that could be a crest.
        {"top equals bottom", [](double d) { return d - 990.0; }, 1000.0, 1000.0, 10.0},
    };
    for (const NoCrestCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto curve = SampledCurve(c.f);
        EXPECT_DOUBLE_EQ(MaxAverage(curve, c.top, c.bottom), c.expected);
    }
}

// Samples 0.1 m and 0.3 m apart by turns, so the 0.125 m reading steps fall between them.
std::unique_ptr<CWellLogColumn> UnevenCurve(const std::function<double(double)>& f)
{
    auto curve = std::make_unique<CWellLogColumn>("GR");
    double depth = 996.0;
    for (int i = 0; depth <= 1004.0; ++i) {
        curve->AddValue(depth, f(depth));
        depth += i % 2 ? 0.3 : 0.1;
    }
    return curve;
}

TEST(MaxAverageValueTest, UnevenSamplesAreReadBetweenThem)
{
    // A straight line reads back exactly between samples (but for the single-precision slope):
    // no crest, so its value at the bottom.
    const auto line = UnevenCurve([](double d) { return d - 990.0; });
    EXPECT_NEAR(MaxAverage(line, 1000.0, 1001.0), 11.0, 1e-5);
    EXPECT_NEAR(MaxAverage(line, 1000.05, 1003.05), 13.05, 1e-5);

    // The bump's crest lies between samples; straight pieces between them cut it by at most
    // 4 * 0.15^2.
    const auto bump = UnevenCurve(SingleBump);
    const double crest = MaxAverage(bump, 998.0, 1002.0);
    EXPECT_GT(crest, 100.0 - 0.09);
    EXPECT_LE(crest, 100.0);

    // The shortest interval that is smoothed, five readings over 0.5 m, keeps the crest.
    EXPECT_DOUBLE_EQ(MaxAverage(SampledCurve(SingleBump), 999.75, 1000.25), 100.0);
}

TEST(MaxAverageValueTest, ShortIntervalsLookForCrestsInTheUnsmoothedSamples)
{
    // 0.375 m gives 4 samples, 1 3 2 5: the crest 3, not the largest value 5.
    const auto curve = CurveOf({1000.0, 1000.125, 1000.25, 1000.375}, {1.0, 3.0, 2.0, 5.0});
    EXPECT_DOUBLE_EQ(MaxAverage(curve, 1000.0, 1000.375), 3.0);
}

TEST(MaxAverageValueTest, ResamplingTakesSinglePrecisionSlopes)
{
    // Between the samples the slope 1234567.3 / 0.2 is taken in single precision: 6172836 instead
    // of 6172836.5, which shows at 1000.125 m as 771604.5 where double precision gives 771604.5625.
    const auto curve = CurveOf({1000.0, 1000.2}, {0.0, 1234567.3});
    EXPECT_EQ(MaxAverage(curve, 1000.0, 1000.125), 771604.5);
}

TEST(MaxAverageValueTest, NoValueWhereNothingCanBeRead)
{
    const auto curve = SampledCurve(SingleBump);
    EXPECT_EQ(MaxAverage(curve, 1001.0, 1000.0), -9999.0);   // top below bottom
    EXPECT_EQ(MaxAverage(curve, 2000.0, 2010.0), -9999.0);   // outside the curve
    EXPECT_EQ(MaxAverage(curve, 1000.01, 1000.1), -9999.0);  // between two samples
    EXPECT_EQ(MaxAverage(curve, -1e308, 1e308), -9999.0);    // beyond any well
    EXPECT_EQ(MaxAverage(CurveOf({}, {}), 1000.0, 1001.0), -9999.0);
}

}  // namespace
