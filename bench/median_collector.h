#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

// Shows the usual table and keeps each benchmark's median for the ratios,
// under its name with its argument ("BM_Plot/100").
class MedianCollector : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // NaN for a benchmark that did not run, so that its ratios say so.
    [[nodiscard]] double median(const std::string &name) const
    {
        const auto found = medians.find(name);
        return found != medians.end() ? found->second : std::nan("");
    }
};
