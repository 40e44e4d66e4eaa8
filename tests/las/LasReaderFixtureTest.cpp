/*
 * Reads public sample LAS files from the test data and checks each against what reading it by eye
 * gives: version, wrap mode, well name, index curve, first and last curves, depth range, one
 * reading at a known depth and how many real samples a sparse curve keeps. Every curve must hold
 * one value per depth and no value equal to the NULL, while Pairs, which yields depth and value
 * pairs for the real samples only, is what the spot and sparse checks count. Two further tests pin
 * the refusal of the big sample for depths that turn back and the NULL handling of one Kansas
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LasTestSupport.h"
#include "las/LasReader.h"

namespace orqlog::test {
namespace {

// Mnemonic and unit of one ~C line, the unit empty when the file gives none.
struct CurveExpectation {
    const char* mnemonic;
    const char* unit;
};

// One public LAS file and what a geologist reading it by eye finds in it.
struct FixtureCase {
    const char* file;
    const char* version;
    bool wrapped;
    const char* wellName;
    const char* depthMnemonic;
    const char* depthUnit;
    std::size_t curveCount;  // besides the index curve
    CurveExpectation firstCurve;
    CurveExpectation lastCurve;
    // Number of depth steps, each giving one entry of las.depths.
    std::size_t rows;
    // Compared with exact equality, so these must be the very doubles the file's digits parse to.
    double firstDepth;
    double lastDepth;
    const char* spotCurve;  // a reading checked by depth
    double spotDepth;
    double spotValue;
    const char* sparseCurve;  // a curve with NULL samples, and how many real ones it keeps
    std::size_t sparseSamples;
};

// gtest calls this to print a parameter, so failures name the fixture file instead of dumping the
// struct's bytes.
void PrintTo(const FixtureCase& fixture, std::ostream* os) { *os << fixture.file; }

class LasFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LasFixtureTest, ReadsHeaderCurvesAndData)
{
    const FixtureCase& expected = GetParam();
    const LasReadResult result = ReadLasFile(LasDataFile(expected.file), TextEncoding::Utf8);
    // ASSERT stops before File() could throw on a failed read.
    ASSERT_TRUE(result.IsOk()) << Why(result);
    const LasFile& las = result.File();

    EXPECT_EQ(las.version, expected.version);
    EXPECT_EQ(las.wrapped, expected.wrapped);
    EXPECT_EQ(las.wellName, expected.wellName);
    // Every fixture's NULL ends up as -999.25.
    EXPECT_EQ(las.nullValue, -999.25);
    EXPECT_EQ(las.depthMnemonic, expected.depthMnemonic);
    EXPECT_EQ(las.depthUnit, expected.depthUnit);

    // curves leaves out the index curve, and the ASSERT keeps front and back from reaching into an
    // empty vector.
    ASSERT_EQ(las.curves.size(), expected.curveCount);
    EXPECT_EQ(las.curves.front().mnemonic, expected.firstCurve.mnemonic);
    EXPECT_EQ(las.curves.front().unit, expected.firstCurve.unit);
    EXPECT_EQ(las.curves.back().mnemonic, expected.lastCurve.mnemonic);
    EXPECT_EQ(las.curves.back().unit, expected.lastCurve.unit);

    ASSERT_EQ(las.depths.size(), expected.rows);
    EXPECT_EQ(las.depths.front(), expected.firstDepth);
    EXPECT_EQ(las.depths.back(), expected.lastDepth);

    // Every curve has a place for each row, and no NULL reading passes for a value.
    for (const LasCurve& curve : las.curves) {
        // values keeps a slot for every row, NULL or not, so a value index matches a depth index;
        // Pairs is what drops the NULL rows.
        ASSERT_EQ(curve.values.size(), las.depths.size()) << curve.mnemonic;
        for (const double value : curve.values) EXPECT_NE(value, las.nullValue) << curve.mnemonic;
    }

    // The spot depth is found by exact comparison, and its value is then checked within a few
    // units in the last place by EXPECT_DOUBLE_EQ.
    const auto spot = Pairs(las, CurveNamed(las, expected.spotCurve));
    const auto atSpot = std::find_if(spot.begin(), spot.end(),
                                     [&](const auto& sample) { return sample.first == expected.spotDepth; });
    ASSERT_NE(atSpot, spot.end()) << expected.spotCurve << " at " << expected.spotDepth;
    EXPECT_DOUBLE_EQ(atSpot->second, expected.spotValue);

    // A null sparseCurve skips this check; a count of 0, as for DT of the wrapped sample, means
    // the curve holds only NULL readings.
    if (expected.sparseCurve) {
        EXPECT_EQ(Pairs(las, CurveNamed(las, expected.sparseCurve)).size(), expected.sparseSamples);
    }
}

// Depths run both ways here: the 2.0 samples fall, such as 1670 down to 1669.75 over three rows,
// while the Kansas well rises from 1783.5 to 1784.5 over five. The based sample's index is ETIM
// with unit S, so the first ~C curve serves as the index whatever its name.
INSTANTIATE_TEST_SUITE_P(PublicFiles, LasFixtureTest,
                         ::testing::Values(FixtureCase{"sample_2.0.las",
                                                       "2.0",
                                                       false,
                                                       "AAAAA_2",
                                                       "DEPT",
                                                       "M",
                                                       7,
                                                       {"DT", "US/M"},
                                                       {"ILD", "OHMM"},
                                                       3,
                                                       1670.0,
                                                       1669.75,
                                                       "NPHI",
                                                       1669.875,
                                                       0.45,
                                                       nullptr,
                                                       0},
                                           FixtureCase{"sample_2.0_based.las",
                                                       "2.0",
                                                       false,
                                                       "ANY ET 12-34-12-34",
                                                       "ETIM",
                                                       "S",
                                                       2,
                                                       {"BFR1", "OHMM"},
                                                       {"BSG1", "PSIG"},
                                                       6,
                                                       0.0,
                                                       1.5,
                                                       "BSG1",
                                                       0.6,
                                                       16564.2421,
                                                       nullptr,
                                                       0},
                                           FixtureCase{"sample_2.0_minimal.las",
                                                       "2.0",
                                                       false,
                                                       "ANY ET AL 12-34-12-34",
                                                       "DEPT",
                                                       "M",
                                                       7,
                                                       {"RHOB", "K/M3"},
                                                       {"SP", "MV"},
                                                       2,
                                                       635.0,
                                                       634.875,
                                                       "SP",
                                                       634.875,
                                                       123.4,
                                                       nullptr,
                                                       0},
                                           FixtureCase{"sample_2.0_wrapped.las",
                                                       "2.0",
                                                       true,
                                                       "ANY ET AL 12-34-12-34",
                                                       "DEPT",
                                                       "M",
                                                       35,
                                                       {"DT", "US/M"},
                                                       {"LSWB", ""},
                                                       2,
                                                       910.0,
                                                       909.875,
                                                       "RHOB",
                                                       909.875,
                                                       2712.6460,
                                                       "DT",
                                                       0},
                                           FixtureCase{"1001178549.las",
                                                       "2.0",
                                                       true,
                                                       "1-28",
                                                       "DEPT",
                                                       "FT",
                                                       26,
                                                       {"GSGR", "API"},
                                                       {"ME", "OHMM"},
                                                       5,
                                                       1783.5,
                                                       1784.5,
                                                       "IDGR",
                                                       1783.75,
                                                       49.6767,
                                                       "IDTN",
                                                       5}));

// The big sample's rows fall for three steps and then jump back up, so the reader refuses it at
// the fourth row instead of folding repeated depths together.
TEST(LasFixtureOrderTest, RefusesTheBigSampleWhoseRowsGoRoundInCircles)
{
    // The large public sample repeats the three depth steps 1670, 1669.875 and 1669.75 ten
    // thousand times; a well log would fold all its rows into three samples.
    const LasReadResult result = ReadLasFile(LasDataFile("sample_big.las"), TextEncoding::Utf8);
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error().line, 47);
    EXPECT_EQ(result.Error().message,
              "depth 1670 is greater than 1669.75 on line 46, but the depths above decrease");
}

// Curves that hold only NULL readings still exist in the file but yield no pairs.
TEST(LasFixtureNullTest, LeavesOutNullSamplesOfAKansasWell)
{
    const LasReadResult result = ReadLasFile(LasDataFile("1001178549.las"), TextEncoding::Utf8);
    ASSERT_TRUE(result.IsOk()) << Why(result);
    // The first 13 curves of this well hold nothing but NULL; MEL1 and ME too.
    const LasFile& las = result.File();
    EXPECT_TRUE(Pairs(las, CurveNamed(las, "GSGR")).empty());
    EXPECT_TRUE(Pairs(las, CurveNamed(las, "DLTN")).empty());
    EXPECT_TRUE(Pairs(las, CurveNamed(las, "ME")).empty());
    const auto idsp = Pairs(las, CurveNamed(las, "IDSP"));
    // IDSP keeps all five rows of the well, and its last real value must parse to exactly the
    // double of 93.2671.
    ASSERT_EQ(idsp.size(), 5u);
    EXPECT_EQ(idsp.back().second, 93.2671);
}

}  // namespace
}  // namespace orqlog::test
