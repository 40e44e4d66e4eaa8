// How long the host takes to load a large LAS file: sample_big.las (2 MB, 29897 depth steps of
// 8 curves), read from disk and parsed, and parsed alone from memory. The goal is well under
// 100 ms for the whole load.
//
// The sample repeats the same three depth steps (1670 to 1669.75) over and over, which the reader
// refuses as rows out of order; the benchmark reads its rows with the depths falling on from
// 5000 m instead, each written as wide as before, so the text keeps its size.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "las/LasReader.h"

namespace {

const char* const kSamplePath = ORQ_LAS_SAMPLE_FILE;

std::string WithFallingDepths(const std::string& sample)
{
    std::istringstream lines(sample);
    std::string text;
    std::string line;
    bool inData = false;
    double depth = 5000;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (inData && first != std::string::npos) {
            char written[32];
            std::snprintf(written, sizeof written, "%.3f", depth);
            line.replace(first, line.find(' ', first) - first, written);
            depth -= 0.125;
        }
        inData = inData || line.rfind("~A", 0) == 0;
        text += line + '\n';
    }
    return text;
}

const std::string& SampleText()
{
    static const std::string text = [] {
        std::ostringstream content;
        content << std::ifstream(kSamplePath, std::ios::binary).rdbuf();
        return WithFallingDepths(content.str());
    }();
    return text;
}

// The renumbered sample on disk while the benchmarks run.
class SampleFile {
public:
    SampleFile()
        : m_path(std::filesystem::temp_directory_path() /
                 ("orq-las-bench-" + std::to_string(getpid()) + ".las"))
    {
        std::ofstream(m_path, std::ios::binary) << SampleText();
    }
    ~SampleFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    SampleFile(const SampleFile&) = delete;
    SampleFile& operator=(const SampleFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// True when the load worked; else the benchmark reports why and stops.
bool Loaded(benchmark::State& state, const orqlog::LasReadResult& result)
{
    if (!result.IsOk()) state.SkipWithError(result.Error().Describe().c_str());
    return result.IsOk();
}

void LoadFromDisk(benchmark::State& state)
{
    static const SampleFile file;
    for (auto _ : state) {
        const orqlog::LasReadResult result = orqlog::ReadLasFile(file.Path());
        if (!Loaded(state, result)) break;
        benchmark::DoNotOptimize(result.File().depths.data());
    }
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

void ParseFromMemory(benchmark::State& state)
{
    const std::string& text = SampleText();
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
