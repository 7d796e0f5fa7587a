#pragma once
// The shape of every benchmark here: the operation and its baselines timed in the same iteration.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// Times the operation and its baselines once per iteration; the iteration time is the operation's.
// "ratio" sets it beside the baseline, "ratio_durable" (when given) beside the durable one (a copy
// flushed to the disk).
inline void Measure(benchmark::State& state, const std::function<bool()>& operation,
                    const std::function<void()>& baseline, const std::function<void()>& between = {},
                    const std::function<void()>& durableBaseline = {})
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double operationSeconds = 0;
    double baselineSeconds = 0;
    double durableSeconds = 0;
    for (auto _ : state) {
        if (between)
            between();
        const auto start = Clock::now();
        if (!operation()) {
            state.SkipWithError("operation failed");
            return;
        }
        const auto operationEnd = Clock::now();
        baseline();
        const auto baselineEnd = Clock::now();
        if (durableBaseline)
            durableBaseline();
        const auto durableEnd = Clock::now();
        operationSeconds += seconds(start, operationEnd);
        baselineSeconds += seconds(operationEnd, baselineEnd);
        durableSeconds += seconds(baselineEnd, durableEnd);
        state.SetIterationTime(seconds(start, operationEnd));
    }
    state.counters["ratio"] = baselineSeconds > 0 ? operationSeconds / baselineSeconds : 0;
    state.counters["baseline_ms"] =
        benchmark::Counter(baselineSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (durableBaseline) {
        state.counters["ratio_durable"] = durableSeconds > 0 ? operationSeconds / durableSeconds : 0;
        state.counters["durable_ms"] =
            benchmark::Counter(durableSeconds * 1000, benchmark::Counter::kAvgIterations);
    }
}

