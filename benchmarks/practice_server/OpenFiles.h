#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

// Raises this process's limit of open files as far as it may go. False, and the benchmark skipped, when that
// is still short of `files`.
inline bool mayOpen(benchmark::State& state, rlim_t files) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = own.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &own) == 0 && own.rlim_cur >= files)
        return true;
    state.SkipWithError("this process may not open enough files");
    return false;
}
