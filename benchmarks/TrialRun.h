#pragma once

#include <cstdlib>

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
