#pragma once
// Console reporter that also keeps each benchmark's real time per iteration, so a
// benchmark program can print its figure as a ratio to the baseline timed in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    // time(measured) / time(baseline); nothing when either did not run or the baseline took no time.
    std::optional<double> ratio(const std::string& measured, const std::string& baseline) const {
        auto m = times.find(measured), b = times.find(baseline);
        if (m == times.end() || b == times.end() || b->second <= 0) return std::nullopt;
        return m->second / b->second;
    }

    std::map<std::string, double> times;
};
