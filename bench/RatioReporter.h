#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Prints as usual and keeps each benchmark's real time per iteration (the median when the run
// is repeated), so that a program comparing two ways in one run can close with their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            if (run.error_occurred || !(single || run.aggregate_name == "median")) continue;
            m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / 1000.0;
        }
    }

    // Seconds per iteration of the benchmark of that name; nothing when it did not run.
    std::optional<double> Seconds(const std::string& name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? std::nullopt : std::optional<double>(found->second);
    }

private:
    std::map<std::string, double> m_seconds;
};
