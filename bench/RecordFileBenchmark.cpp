// How much a record file costs over plain stdio: one million value records (a key and a double)
// written and read back with CKVMFile, every record checksummed on the way out and checked on
// the way in, against the same number of bytes written and read with fwrite/fread in one call
// per record. Both sides make the file durable (fsync) before they count a save as done, as
// CKVMFile's Close always does. Both ratios (the goal is at most 1.5) are printed at the end, by
// the wall clock and by processor time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "recordfile/CKVMFile.h"

namespace {

constexpr int kRecords = 1'000'000;
constexpr unsigned short kValueRecord = 153;

const std::array<const char*, 8> kKeys = {"m_dTopDepth",     "m_dBottomDepth", "m_dThickness", "m_dPorosity",
                                          "m_dPermeability", "dDepth",         "m_dX",         "m_dY"};

double ValueOf(int i) { return i * 0.125 + 1000.0; }

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("orq_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

const std::filesystem::path& RecordPath()
{
    static const std::filesystem::path path = Folder() / "Records.cfg";
    return path;
}

const std::filesystem::path& PlainPath()
{
    static const std::filesystem::path path = Folder() / "Plain.bin";
    return path;
}

void WriteRecordFile()
{
    CKVMFile file;
    if (!file.Open(RecordPath().c_str(), CKVMFile::modeWrite)) throw std::runtime_error("cannot write");
    for (int i = 0; i < kRecords; ++i) {
        file.SetRecordNumber(kValueRecord);
        file.AddRecordElement(kKeys[i % kKeys.size()]);
        file.AddRecordElement(ValueOf(i));
        file.WriteNextRecord();
    }
    if (!file.Close()) throw std::runtime_error("cannot save");
}

// The stdio side moves as many bytes as the record file holds, in one call per record.
std::size_t PlainChunkSize()
{
    if (!std::filesystem::exists(RecordPath())) WriteRecordFile();
    return std::filesystem::file_size(RecordPath()) / kRecords;
}

void BM_CKVMFileWrite(benchmark::State& state)
{
    for (auto _ : state) WriteRecordFile();
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(RecordPath())));
}

void FwriteSameBytes(benchmark::State& state, bool sync)
{
    const std::vector<char> chunk(PlainChunkSize(), 'x');
    for (auto _ : state) {
        std::FILE* file = std::fopen(PlainPath().c_str(), "wb");
        if (!file) throw std::runtime_error("cannot write");
        for (int i = 0; i < kRecords; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);
        if (sync) {
            std::fflush(file);
            ::fsync(::fileno(file));
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * kRecords * static_cast<std::int64_t>(chunk.size()));
}

void BM_FwriteSameBytes(benchmark::State& state) { FwriteSameBytes(state, true); }
void BM_FwriteSameBytesUnsynced(benchmark::State& state) { FwriteSameBytes(state, false); }

void BM_CKVMFileRead(benchmark::State& state)
{
    if (!std::filesystem::exists(RecordPath())) WriteRecordFile();
    for (auto _ : state) {
        CKVMFile file;
        if (!file.Open(RecordPath().c_str(), CKVMFile::modeRead)) throw std::runtime_error("cannot read");
        double sum = 0;
        int records = 0;
        CString key;
        while (file.ReadNextRecord()) {
            double value = 0;
            file.GetRecordElement(0, key);
            file.GetRecordElement(1, value);
            sum += value;
            ++records;
        }
        if (records != kRecords) throw std::runtime_error("records lost");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(key);
    }
}

void BM_FreadSameBytes(benchmark::State& state)
{
    std::vector<char> chunk(PlainChunkSize());
    {
        std::FILE* file = std::fopen(PlainPath().c_str(), "wb");
        for (int i = 0; i < kRecords; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);
        std::fclose(file);
    }
    for (auto _ : state) {
        std::FILE* file = std::fopen(PlainPath().c_str(), "rb");
        if (!file) throw std::runtime_error("cannot read");
        std::size_t bytes = 0;
        for (int i = 0; i < kRecords; ++i) {
            bytes += std::fread(chunk.data(), 1, chunk.size(), file);
            benchmark::DoNotOptimize(chunk.data());
        }
        std::fclose(file);
        if (bytes != kRecords * chunk.size()) throw std::runtime_error("bytes lost");
    }
}

BENCHMARK(BM_CKVMFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FwriteSameBytesUnsynced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CKVMFileRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FreadSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ratio CKVMFile write (checksummed) / fwrite", "BM_CKVMFileWrite",
                        "BM_FwriteSameBytes");
    reporter.PrintRatio("ratio CKVMFile write / fwrite without fsync", "BM_CKVMFileWrite",
                        "BM_FwriteSameBytesUnsynced");
    reporter.PrintRatio("ratio CKVMFile read (checksums checked) / fread", "BM_CKVMFileRead",
                        "BM_FreadSameBytes");
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
