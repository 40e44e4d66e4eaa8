#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Remembers each benchmark's processor time per iteration so that main can print ratios of two
// benchmarks of the same run: the median when the runs are repeated (--benchmark_repetitions),
// else the one run. Processor time, as the machine is shared and the work is single-threaded:
// wall time would measure the neighbours.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void PrintRatio(const char* label, const std::string& measured, const std::string& reference) const
    {
        const auto m = m_times.find(measured);
        const auto r = m_times.find(reference);
        if (m == m_times.end() || r == m_times.end()) return;
        std::printf("%s: %.4f (%.4f / %.4f, in the benchmarks' unit)\n", label, m->second / r->second,
                    m->second, r->second);
    }

private:
    std::map<std::string, double> m_times;
};
