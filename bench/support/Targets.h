#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace Targets
{

/// Reports a measured figure as counter `name` and the most it may be as `name_target`. The bench runner
/// (bench/run.sh) prints every such pair with "met" or "missed", so a target lives beside its measurement.
inline void Report(benchmark::State& state, const std::string& name, double value, double atMost)
{
    state.counters[name] = value;
    state.counters[name + "_target"] = atMost;
}

/// Seconds one call of `work` takes.
template <class Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The fastest of `rounds` calls of `work`: the figure least disturbed by other processes on the machine.
template <class Work>
double Fastest(int rounds, Work&& work)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, Seconds(work));
    return best;
}

} // namespace Targets
