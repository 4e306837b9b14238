#pragma once

#include <benchmark/benchmark.h>

#include <exception>

// Runs a benchmark of the server so that a failure on its own thread, such as a connection that the server
// refuses or ends where the benchmark needed it, is reported as that benchmark's error, and the program goes
// on to the next one rather than end.
template <void (*kRun)(benchmark::State&)>
void reportingFailures(benchmark::State& state) {
    try {
        kRun(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

// Registers a benchmark of the server under its own name.
#define SERVER_BENCHMARK(run) BENCHMARK(reportingFailures<run>)->Name(#run)
