#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Prints as usual and keeps each benchmark's time per iteration (the median when the runs are
// repeated with --benchmark_repetitions, else the one run), so that a program comparing two ways
// in one run can close with their ratio. On a shared machine the wall clock also counts the waits
// for a processor and the processor time does not, so ratios are given by both.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            if (run.error_occurred || !(single || run.aggregate_name == "median")) continue;
            m_times[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                                                   benchmark::GetTimeUnitMultiplier(run.time_unit)};
        }
    }

    // Wall-clock seconds per iteration of the benchmark of that name; nothing when it did not run.
    std::optional<double> Seconds(const std::string& name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end()) return std::nullopt;
        return found->second.real / found->second.perSecond;
    }

    // "label: wall-clock ratio (a / b); on the processor: ratio (a / b)", in the benchmarks' unit.
    void PrintRatio(const char* label, const std::string& measured, const std::string& reference) const
    {
        const auto m = m_times.find(measured);
        const auto r = m_times.find(reference);
        if (m == m_times.end() || r == m_times.end()) return;
        const Times& a = m->second;
        const Times& b = r->second;
        std::printf("%s: %.3f (%.4g / %.4g); on the processor: %.3f (%.4g / %.4g)\n", label, a.real / b.real,
                    a.real, b.real, a.cpu / b.cpu, a.cpu, b.cpu);
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
        double perSecond = 1;  // units of the times in a second
    };
    std::map<std::string, Times> m_times;
};
