// Automatic stratification on large fields.
//
// Interpolation: 2,000 standard and 8,000 compare wells with 40 strata, the standard wells
// scattered so that a compare well has about five of them within the 200 m radius. PlainLoop
// estimates every stratum at every compare well by visiting every standard well, stratum after
// stratum, as the calculation is described; TrendSurface weighs the standard wells once per
// compare well and finds them through its grid. Both give the same values bit for bit (see the
// trend-surface tests); the run ends by printing both times and their ratio.
//
// Growth: the whole calculation (AutoStratumCalculate: standard wells read, estimates, tops
// written through the views) on fields of 1,000, 10,000 and 100,000 wells, a fifth of them
// standard wells, at the same density, with 10 strata (so that the largest field stays within a
// few hundred megabytes).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "core/CORQLogDataManager.h"
#include "strat/TrendSurface.h"
#include "welldb/CWellDataManager.h"
#include "welldb/CWellFieldBuilder.h"

namespace {

constexpr int kStandardWells = 2'000;
constexpr int kCompareWells = 8'000;
constexpr int kStrata = 40;
constexpr int kGrowthStrata = 10;
// Standard wells a compare well finds within the radius, on average.
constexpr double kStandardWellsInReach = 5.0;

// The side of a square field holding that many standard wells at the density above.
double FieldSide(int standardWells)
{
    const double reachArea = std::numbers::pi * kTrendSurfaceRadius * kTrendSurfaceRadius;
    return std::sqrt(standardWells * reachArea / kStandardWellsInReach);
}

std::vector<MapPoint> RandomPlaces(std::mt19937_64& random, int count, double side)
{
    std::uniform_real_distribution<double> coordinate(0.0, side);
    std::vector<MapPoint> places(static_cast<std::size_t>(count));
    for (MapPoint& place : places) place = {coordinate(random), coordinate(random)};
    return places;
}

// Cleaned-looking columns: tops growing by a few metres per stratum.
std::vector<double> RandomColumns(std::mt19937_64& random, int wells, int strata)
{
    std::uniform_real_distribution<double> step(1.0, 6.0);
    std::vector<double> columns;
    columns.reserve(static_cast<std::size_t>(wells) * static_cast<std::size_t>(strata));
    for (int well = 0; well < wells; ++well) {
        double top = 1000.0;
        for (int stratum = 0; stratum < strata; ++stratum) columns.push_back(top += step(random));
    }
    return columns;
}

struct InterpolationField {
    std::vector<MapPoint> standard;
    std::vector<double> columns;
    std::vector<MapPoint> compare;
};

const InterpolationField& Field()
{
    static const InterpolationField field = [] {
        std::mt19937_64 random(20261212);
        const double side = FieldSide(kStandardWells);
        InterpolationField made;
        made.standard = RandomPlaces(random, kStandardWells, side);
        made.columns = RandomColumns(random, kStandardWells, kStrata);
        made.compare = RandomPlaces(random, kCompareWells, side);
        return made;
    }();
    return field;
}

void PlainLoop(benchmark::State& state)
{
    const InterpolationField& field = Field();
    std::vector<double> values(field.standard.size());
    std::vector<double> estimates(field.compare.size() * kStrata);
    for (auto _ : state) {
        for (int stratum = 0; stratum < kStrata; ++stratum) {
            for (std::size_t well = 0; well < field.standard.size(); ++well)
                values[well] = field.columns[well * kStrata + static_cast<std::size_t>(stratum)];
            for (std::size_t k = 0; k < field.compare.size(); ++k) {
                estimates[k * kStrata + static_cast<std::size_t>(stratum)] =
                    EstimateByFullScan(field.standard, values, field.compare[k].x, field.compare[k].y,
                                       kTrendSurfaceRadius, kTrendSurfacePower);
            }
        }
        benchmark::DoNotOptimize(estimates.data());
    }
}
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void TrendSurfaceEstimates(benchmark::State& state)
{
    const InterpolationField& field = Field();
    std::vector<double> estimates(field.compare.size() * kStrata);
    for (auto _ : state) {
        const TrendSurface surface(field.standard, field.columns, kStrata);
        for (std::size_t k = 0; k < field.compare.size(); ++k) {
            surface.EstimateAt(field.compare[k].x, field.compare[k].y,
                               std::span<double>(estimates).subspan(k * kStrata, kStrata));
        }
        benchmark::DoNotOptimize(estimates.data());
    }
}
BENCHMARK(TrendSurfaceEstimates)->Unit(benchmark::kMillisecond)->UseRealTime();

// A field of that many wells in the database, a fifth of them standard wells, the rest compare
// wells, with the root's lists set.
class CalculationField {
public:
    explicit CalculationField(int wells)
    {
        CWellFieldBuilder builder(m_database);
        std::vector<std::string> strata;
        for (int stratum = 0; stratum < kGrowthStrata; ++stratum) {
            strata.push_back('S' + std::to_string(stratum));
            builder.Catalogue(0, strata.back().c_str());
        }
        const int standardWells = wells / 5;
        std::mt19937_64 random(static_cast<unsigned>(wells));
        const std::vector<MapPoint> places = RandomPlaces(random, wells, FieldSide(standardWells));
        const std::vector<double> columns = RandomColumns(random, wells, kGrowthStrata);
        for (int well = 0; well < wells; ++well) {
            const std::string name = 'W' + std::to_string(well);
            builder.Well(name.c_str(), places[static_cast<std::size_t>(well)].x,
                         places[static_cast<std::size_t>(well)].y);
            for (int stratum = 0; stratum < kGrowthStrata; ++stratum) {
                const double top = columns[static_cast<std::size_t>(well * kGrowthStrata + stratum)];
                builder.Stratum(0, strata[static_cast<std::size_t>(stratum)].c_str(), top, 2.0);
            }
            if (well < standardWells)
                m_root.GetAutoStratumManager()->AddStandard(name.c_str());
            else
                m_root.GetAutoStratumManager()->AddCompare(name.c_str());
        }
        m_root.SetWellDataMan(&m_database);
        m_root.SetGradeMax(0);
        AfxSetORQLogDataManager(&m_root);
    }
    ~CalculationField() { AfxSetORQLogDataManager(nullptr); }
    CalculationField(const CalculationField&) = delete;
    CalculationField& operator=(const CalculationField&) = delete;

    CORQLogDataManager& Root() { return m_root; }

private:
    CWellDataManager m_database;
    CORQLogDataManager m_root;
};

void WholeCalculation(benchmark::State& state)
{
    CalculationField field(static_cast<int>(state.range(0)));
    for (auto _ : state) field.Root().GetAutoStratumManager()->AutoStratumCalculate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WholeCalculation)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void PrintRatio(const RatioReporter& reporter)
{
    const std::optional<double> plain = reporter.Seconds("PlainLoop");
    const std::optional<double> ours = reporter.Seconds("TrendSurfaceEstimates");
    if (!plain || !ours) return;
    std::printf(
        "\n%d standard and %d compare wells, %d strata: plain loop %.3f s, trend surface %.4f s, "
        "ratio %.0f\n",
        kStandardWells, kCompareWells, kStrata, *plain, *ours, *plain / *ours);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter);
    benchmark::Shutdown();
    return 0;
}
