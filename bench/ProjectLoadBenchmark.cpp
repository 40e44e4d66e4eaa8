// Opening a project as the host does (wells.csv and strata.csv into the well database, then the
// root's LoadDataFromFile) for synthetic fields of 1,000, 10,000 and 100,000 wells with 20
// strata each: 4 oil groups at grade 0, each split into 4 sub-layers at grade 1. The counter
// per_well is the load time divided by the wells; a load that grows linearly with the field
// keeps it flat. The goal is per_well at 100,000 wells within 1.5 times per_well at 1,000;
// after the run the ratio is printed.
//
// Each field is written once, into a temporary folder removed at exit. The project has no las/
// folder, as the commands that need no curves never read one.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "project/Project.h"

namespace {

constexpr int kOilGroups = 4;
constexpr int kSubLayersPerGroup = 4;
constexpr double kGroupThickness = 40.0;

// Project files are UTF-8, whatever this source's literals compile to.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The synthetic project folders of this run, one per field size, made when first asked for.
class SyntheticFields {
public:
    SyntheticFields()
        : m_root(std::filesystem::temp_directory_path() / ("orq-project-bench-" + std::to_string(getpid())))
    {
    }
    ~SyntheticFields()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    SyntheticFields(const SyntheticFields&) = delete;
    SyntheticFields& operator=(const SyntheticFields&) = delete;

    const std::filesystem::path& Folder(int wells)
    {
        auto found = m_folders.find(wells);
        if (found == m_folders.end()) found = m_folders.emplace(wells, Write(wells)).first;
        return found->second;
    }

private:
    std::filesystem::path Write(int wells) const
    {
        const std::filesystem::path folder = m_root / std::to_string(wells);
        std::filesystem::create_directories(folder / "Log" / "Sys");
        std::ofstream heads(folder / "wells.csv", std::ios::binary);
        std::ofstream strata(folder / "strata.csv", std::ios::binary);
        heads << "name,x,y,z\n";
        strata << "well,grade,stratum,parent,top,thickness\n";
        const int side = 1 + static_cast<int>(std::sqrt(static_cast<double>(wells)));
        for (int i = 0; i < wells; ++i) {
            const std::string name = Utf8(u8"北") + std::to_string(i / side) + "-" + std::to_string(i % side);
            heads << name << ',' << (i % side) * 300.0 << ',' << (i / side) * 300.0 << ',' << 150 + i % 7
                  << '\n';
            const double shallowest = 1000.0 + (i % 13) * 0.5;
            for (int group = 0; group < kOilGroups; ++group) {
                const std::string groupName = Utf8(u8"萨") + std::to_string(group + 1);
                const double groupTop = shallowest + group * kGroupThickness;
                strata << name << ",0," << groupName << ",," << groupTop << ',' << kGroupThickness << '\n';
                const double layerThickness = kGroupThickness / kSubLayersPerGroup;
                for (int layer = 0; layer < kSubLayersPerGroup; ++layer) {
                    strata << name << ",1," << groupName << '-' << layer + 1 << ',' << groupName << ','
                           << groupTop + layer * layerThickness << ',' << layerThickness << '\n';
                }
            }
        }
        return folder;
    }

    std::filesystem::path m_root;
    std::map<int, std::filesystem::path> m_folders;
};

SyntheticFields& Fields()
{
    static SyntheticFields fields;
    return fields;
}

// Processor time of this process, page faults included: the machine is shared, and time spent
// waiting for the processor says nothing about the load. (<chrono> does not compile with the
// GBK execution charset, so the clock is the system's.)
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds per well of the last run at each size, for the ratio printed at the end.
std::map<int, double>& SecondsPerWell()
{
    static std::map<int, double> measured;
    return measured;
}

void BM_OpenProject(benchmark::State& state)
{
    const int wells = static_cast<int>(state.range(0));
    const std::filesystem::path& folder = Fields().Folder(wells);
    double loading = 0.0;
    for (auto _ : state) {
        std::ostringstream warnings;
        const double start = ProcessSeconds();
        auto project =
            std::make_unique<orqlog::Project>(folder, orqlog::TextEncoding::Utf8, orqlog::LogCurves::Skip,
                                              orqlog::ProjectAccess::Read, warnings);
        loading += ProcessSeconds() - start;
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    state.counters["per_well"] =
        benchmark::Counter(static_cast<double>(wells),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    SecondsPerWell()[wells] = loading / static_cast<double>(state.iterations()) / wells;
}
BENCHMARK(BM_OpenProject)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::map<int, double>& measured = SecondsPerWell();
    const auto smallest = measured.find(1'000);
    const auto largest = measured.find(100'000);
    if (smallest != measured.end() && largest != measured.end()) {
        std::printf("per-well time at 100,000 wells / at 1,000 wells: %.2f (goal: at most 1.5)\n",
                    largest->second / smallest->second);
    }
    return 0;
}
