// How long the host takes to load a large LAS file: sample_big.las (2 MB, 29897 depth steps of
// 8 curves), read from disk and parsed, and parsed alone from memory. The goal is well under
// 100 ms for the whole load.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/LasReader.h"

namespace {

const char* const kSamplePath = ORQ_LAS_SAMPLE_FILE;

// True when the load worked; else the benchmark reports why and stops.
bool Loaded(benchmark::State& state, const orqlog::LasReadResult& result)
{
    if (!result.IsOk()) state.SkipWithError(result.Error().Describe().c_str());
    return result.IsOk();
}

void LoadFromDisk(benchmark::State& state)
{
    for (auto _ : state) {
        const orqlog::LasReadResult result = orqlog::ReadLasFile(kSamplePath);
        if (!Loaded(state, result)) break;
        benchmark::DoNotOptimize(result.File().depths.data());
    }
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

void ParseFromMemory(benchmark::State& state)
{
    std::ostringstream content;
    content << std::ifstream(kSamplePath, std::ios::binary).rdbuf();
    const std::string text = content.str();
    for (auto _ : state) {
        const orqlog::LasReadResult result = orqlog::ParseLasText(text, kSamplePath);
        if (!Loaded(state, result)) break;
        benchmark::DoNotOptimize(result.File().depths.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
