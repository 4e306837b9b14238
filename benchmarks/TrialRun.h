#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

// With DOUDIZHU_BENCHMARK_TRIAL set, as the test that runs every benchmark sets it, each benchmark takes its
// smallest case: it shows only that the benchmark still runs to its end, and its figures mean nothing.
inline bool isTrialRun() {
    static const bool trial = std::getenv("DOUDIZHU_BENCHMARK_TRIAL") != nullptr;
    return trial;
}

// A benchmark's full size, or the one for a trial run.
template <class T>
T sized(T full, T trial) {
    return isTrialRun() ? trial : full;
}

using Registration = benchmark::internal::Benchmark;

// Adds cases that a trial run, which keeps to the smallest, leaves out.
inline void addFullSizeCases(Registration* registration, std::initializer_list<std::vector<int64_t>> cases) {
    if (!isTrialRun())
        for (const std::vector<int64_t>& arguments : cases)
            registration->Args(arguments);
}
