// How long the host takes to read a large LAS file against the plainest pass over the same
// bytes: a ~200 MB file of 9 curves is written to a temporary folder, then read by the LAS
// reader and, in the same run, its lines are counted with fread and memchr. The program ends by
// printing the ratio of the two times; the goal is at most 5.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "las/LasReader.h"

namespace {

constexpr std::size_t kTargetBytes = 200u << 20;
constexpr int kCurveCount = 8;

// A LAS 2.0 file as loggers write it: a header, then one line per 0.125 m of depth with values
// of varied widths and, now and then, the NULL value.
std::string LasHeader()
{
    std::string header =
        "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n WRAP. NO : ONE LINE PER "
        "DEPTH STEP\n~WELL INFORMATION\n STRT.M 1000.0000 :\n STEP.M 0.1250 :\n NULL. -999.25 :\n WELL. "
        "BENCH-1 : WELL\n~CURVE INFORMATION\n DEPT.M : DEPTH\n";
    for (int curve = 0; curve < kCurveCount; ++curve)
        header += " C" + std::to_string(curve) + ".API : curve\n";
    return header + "~A\n";
}

void WriteBigLas(const std::filesystem::path& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return;
    const std::string header = LasHeader();
    std::fwrite(header.data(), 1, header.size(), file.get());
    std::size_t written = header.size();
    char line[256];
    for (long row = 0; written < kTargetBytes; ++row) {
        int length = std::snprintf(line, sizeof line, "%10.4f", 1000.0 + 0.125 * static_cast<double>(row));
        for (int curve = 0; curve < kCurveCount; ++curve) {
            const long seed = (row * 7919 + curve * 104729) % 100003;
            const bool missing = seed % 97 == 0;
            const double value = missing ? -999.25 : static_cast<double>(seed) / (curve + 3.0);
            length += std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), " %10.4f",
                                    value);
        }
        line[length++] = '\n';
        std::fwrite(line, 1, static_cast<std::size_t>(length), file.get());
        written += static_cast<std::size_t>(length);
    }
}

// The generated file on disk while the benchmarks run.
class BigLasFile {
public:
    BigLasFile()
        : m_folder(std::filesystem::temp_directory_path() / ("orq-las-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_folder);
        WriteBigLas(Path());
    }
    ~BigLasFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    BigLasFile(const BigLasFile&) = delete;
    BigLasFile& operator=(const BigLasFile&) = delete;

    std::filesystem::path Path() const { return m_folder / "big.las"; }

private:
    std::filesystem::path m_folder;
};

const BigLasFile& TheFile()
{
    static const BigLasFile file;
    return file;
}

void ReadLas(benchmark::State& state)
{
    const std::filesystem::path path = TheFile().Path();
    for (auto _ : state) {
        const orqlog::LasReadResult result = orqlog::ReadLasFile(path, orqlog::TextEncoding::Utf8);
        if (!result.IsOk()) {
            state.SkipWithError(result.Error().Describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(result.File().curves.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(ReadLas)->Unit(benchmark::kMillisecond)->UseRealTime();

void CountLines(benchmark::State& state)
{
    const std::filesystem::path path = TheFile().Path();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                                   &std::fclose);
        std::size_t lines = 0;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
            for (const char* at = buffer.data();
                 (at = static_cast<const char*>(std::memchr(at, '\n', buffer.data() + got - at))); ++at) {
                ++lines;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(CountLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintRatio(const RatioReporter& reporter)
{
    const std::optional<double> read = reporter.Seconds("ReadLas");
    const std::optional<double> count = reporter.Seconds("CountLines");
    if (!read || !count) return;
    std::printf("\nreading the LAS file: %.3f s, counting its lines: %.3f s, ratio %.2f (goal: at most 5)\n",
                *read, *count, *read / *count);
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
