// The DQ9 sheet reconciles itself with the database on every read access. With 100,000 wells
// this measures GetDataCount on a sheet that is already reconciled and on one whose database
// just gained a well, each as a ratio to sorting the 100,000 well names once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "perforation/CShootParDQ9Manager.h"
#include "welldb/CWellDataManager.h"

namespace {

constexpr int kWellCount = 100000;
constexpr const char* kAddedWell = "新井";

// The field's names in project order, which is not name order.
const std::vector<CString>& WellNames()
{
    static const std::vector<CString> names = [] {
        std::vector<CString> made;
        made.reserve(kWellCount);
        for (int i = 0; i < kWellCount; ++i) {
            CString name;
            name.Format("北%d-%d", i % 317, i);
            made.push_back(name);
        }
        std::shuffle(made.begin(), made.end(), std::mt19937(20240605));
        return made;
    }();
    return names;
}

// One database and one reconciled sheet for every benchmark of the run.
struct Field {
    CWellDataManager database;
    CShootParDQ9Manager sheet;

    Field()
    {
        for (const CString& name : WellNames()) {
            WELLPOSITION well;
            well.SetName(name);
            database.GetWellPosition()->AddData(well);
        }
        sheet.SetWellDataManager(&database);
        sheet.Initialize();
        sheet.GetDataCount();
    }
};

Field& TheField()
{
    static Field field;
    return field;
}

void BM_SortWellNames(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CString> names = WellNames();
        state.ResumeTiming();
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}

void BM_GetDataCountReconciled(benchmark::State& state)
{
    Field& field = TheField();
    for (auto _ : state) benchmark::DoNotOptimize(field.sheet.GetDataCount());
}

void BM_GetDataCountAfterWellAdded(benchmark::State& state)
{
    Field& field = TheField();
    WELLPOSITION added;
    added.SetName(kAddedWell);
    for (auto _ : state) {
        state.PauseTiming();
        field.database.GetWellPosition()->AddData(added);
        state.ResumeTiming();
        benchmark::DoNotOptimize(field.sheet.GetDataCount());
        state.PauseTiming();
        field.database.GetWellPosition()->DeleteData(kAddedWell);
        field.sheet.GetDataCount();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SortWellNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDataCountReconciled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetDataCountAfterWellAdded)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ratio GetDataCount reconciled / sorting the names", "BM_GetDataCountReconciled",
                        "BM_SortWellNames");
    reporter.PrintRatio("ratio GetDataCount after a well was added / sorting the names",
                        "BM_GetDataCountAfterWellAdded", "BM_SortWellNames");
    benchmark::Shutdown();
    return 0;
}
