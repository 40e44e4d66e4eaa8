// The peak average of a log curve over layer intervals, as a layer table asks for it: 1,000
// intervals of 5 m each (41 resampled points) on one curve of 20,000 samples every 0.125 m.
// One iteration reads all 1,000 intervals; the figure is the time per iteration (and the
// intervals read per second).

#include <benchmark/benchmark.h>

#include <cmath>

#include "welldata/CORQLogWellLogColumn.h"
#include "welldb/CWellLogColumn.h"

namespace {

constexpr int kSamples = 20'000;
constexpr double kFirstDepth = 1000.0;
constexpr double kStep = 0.125;
constexpr int kIntervals = 1'000;
constexpr double kIntervalLength = 5.0;
// Intervals start every 2.4 m, so they cover the curve (2,500 m) with a little overlap.
constexpr double kIntervalSpacing = 2.4;

// A gamma-ray-like curve: a slow swing between shale and sand with finer bedding on top.
void FillCurve(CWellLogColumn& curve)
{
    for (int i = 0; i < kSamples; ++i) {
        const double depth = kFirstDepth + i * kStep;
        curve.AddValue(depth, 75.0 + 30.0 * std::sin(depth * 1.3) + 8.0 * std::sin(depth * 7.1));
    }
}

void BM_PeakAverageOverLayers(benchmark::State& state)
{
    CWellLogColumn curve("GR");
    FillCurve(curve);
    CORQLogWellLogColumn view;
    view.SetWellLogColumn(&curve);

    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kIntervals; ++i) {
            const double top = kFirstDepth + i * kIntervalSpacing;
            sum += view.GetMaxAverageValue(top, top + kIntervalLength);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kIntervals);
}
BENCHMARK(BM_PeakAverageOverLayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
