#include "strat/TrendSurface.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kStrata = 6;

// Standard wells scattered over a field, some sharing a place, with cleaned-looking tops; and
// places to read, among them standard wells' own places and places exactly 200 m from one.
struct RandomField {
    std::vector<MapPoint> points;
    std::vector<double> columns;
    std::vector<MapPoint> places;
};

RandomField MakeField(unsigned seed, int standardWells, double fieldSize)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> coordinate(-fieldSize / 2, fieldSize / 2);
    std::uniform_real_distribution<double> step(0.0, 20.0);
    RandomField field;
    for (int i = 0; i < standardWells; ++i) {
        // Every fifth well stands where an earlier one stands.
        if (i % 5 == 4) {
            field.points.push_back(field.points[random() % field.points.size()]);
        } else {
            // Whole metres too, where distances of exactly 200 occur between wells.
            const bool whole = i % 3 == 0;
            const double x = coordinate(random);
            const double y = coordinate(random);
            field.points.push_back({whole ? std::round(x) : x, whole ? std::round(y) : y});
        }
        double top = 1000.0 + step(random);
        for (int stratum = 0; stratum < kStrata; ++stratum) field.columns.push_back(top += step(random));
    }
    for (int i = 0; i < 4 * standardWells; ++i)
        field.places.push_back({coordinate(random), coordinate(random)});
    for (std::size_t i = 0; i < field.points.size(); i += 3) {
        const MapPoint& point = field.points[i];
        field.places.push_back(point);
        field.places.push_back({point.x + 200.0, point.y});
        field.places.push_back({point.x, point.y - 200.0});
        field.places.push_back({point.x + 120.0, point.y + 160.0});
        field.places.push_back({std::nextafter(point.x + 200.0, 1e9), point.y});
    }
    return field;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(TrendSurfaceTest, ReadsExactlyWhatThePlainEstimateOfEachStratumGives)
{
    for (const unsigned seed : {1U, 2U, 3U}) {
        for (const double fieldSize : {600.0, 3000.0}) {
            const RandomField field = MakeField(seed, 150, fieldSize);
            const TrendSurface surface(field.points, field.columns, kStrata);
            std::vector<double> estimates(kStrata);
            std::vector<double> values(field.points.size());
            int compared = 0;
            for (const MapPoint& place : field.places) {
                surface.EstimateAt(place.x, place.y, estimates);
                for (int stratum = 0; stratum < kStrata; ++stratum) {
                    for (std::size_t p = 0; p < field.points.size(); ++p)
                        values[p] = field.columns[p * kStrata + static_cast<std::size_t>(stratum)];
                    const double plain = EstimateByFullScan(field.points, values, place.x, place.y,
                                                            kTrendSurfaceRadius, kTrendSurfacePower);
                    ASSERT_EQ(Bits(estimates[static_cast<std::size_t>(stratum)]), Bits(plain))
                        << "seed " << seed << " field " << fieldSize << " at " << place.x << ", " << place.y;
                    ++compared;
                }
            }
            EXPECT_GT(compared, 0);
        }
    }
}

TEST(TrendSurfaceTest, PlacesFarOutOrWithoutAPositionAreHandled)
{
    const std::vector<MapPoint> points = {{1e15, 0.0}, {1e15 + 100.0, 0.0}, {0.0, 0.0}, {NAN, 0.0}};
    const std::vector<double> columns = {1000.0, 2000.0, 3000.0, 4000.0};
    const TrendSurface surface(points, columns, 1);
    for (const MapPoint& place :
         std::vector<MapPoint>{{1e15 + 50.0, 0.0}, {100.0, 0.0}, {NAN, 1.0}, {INFINITY, 0.0}}) {
        std::vector<double> estimate(1);
        surface.EstimateAt(place.x, place.y, estimate);
        const double plain =
            EstimateByFullScan(points, columns, place.x, place.y, kTrendSurfaceRadius, kTrendSurfacePower);
        EXPECT_EQ(Bits(estimate[0]), Bits(plain)) << place.x;
    }
}

TEST(InverseDistanceWeightsTest, NoPointWithinTheRadiusEstimatesZero)
{
    const std::vector<MapPoint> points = {{0.0, 0.0}, {300.0, 0.0}};
    const std::vector<double> values = {1000.0, 1100.0};
    EXPECT_EQ(EstimateByFullScan(points, values, 150.0, 150.0, kTrendSurfaceRadius, kTrendSurfacePower), 0.0);
}

}  // namespace
