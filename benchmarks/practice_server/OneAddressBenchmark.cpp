#include "ServerBenchmark.h"
#include "TrialRun.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

constexpr double kBytesPerMB = 1e6;

uintmax_t bytesIn(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

// One connection signs in with 20,000 new identities, one after the other, against the real program. Aims: a
// burst of accounts, then no more, and a data folder that hardly grows.
void accountFlood(benchmark::State& state) {
    const int kIdentities = sized(20'000, 200);
    const TemporaryFolder folder;
    ServerProgram server({"--port", "0", "--data-dir", folder.path()});
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    SocketPlayer flooder(server.port());
    flooder.signIn("first");
    const uintmax_t before = bytesIn(folder.path());

    int made = 0;
    for (auto _ : state)
        for (int i = 0; i < kIdentities; ++i)
            made += flooder.signIn("new " + std::to_string(i)).ret() == 1;

    state.counters["accounts_made"] = made;
    state.counters["folder_growth_MB"] = static_cast<double>(bytesIn(folder.path()) - before) / kBytesPerMB;
    server.finish(SIGTERM);
    log.get();
}
SERVER_BENCHMARK(accountFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// For 5 s, clients on 8 threads open connections to the real program as fast as they can, and send each
// something that is no packet. Aims: a few log lines a second, and a count of the rest.
void logFlood(benchmark::State& state) {
    constexpr int kThreads = 8;
    const auto kFlood =
        sized<std::chrono::milliseconds>(std::chrono::seconds(5), std::chrono::milliseconds(200));
    const TemporaryFolder folder;
    ServerProgram server({"--port", "0", "--data-dir", folder.path()});
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });

    std::atomic<int> connections = 0;
    std::atomic<int> failed = 0;
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + kFlood;
        std::vector<std::jthread> clients;
        for (int i = 0; i < kThreads; ++i)
            clients.emplace_back([&] {
                while (std::chrono::steady_clock::now() < end) {
                    // Nothing may throw out of a client's thread, which would end the program.
                    try {
                        SocketPlayer client(server.port());
                        client.sendBytes("this is no packet");
                        if (!client.receive())
                            ++connections;
                    } catch (const std::runtime_error&) {
                        // Refused, or this machine had no port free, or the server neither closed the
                        // connection nor sent a message on it.
                        ++failed;
                    }
                }
            });
    }

    server.finish(SIGTERM);
    const std::string lines = log.get();
    state.counters["connections"] = connections.load();
    state.counters["connections_failed"] = failed.load();
    state.counters["log_lines"] = static_cast<double>(std::ranges::count(lines, '\n'));
}
SERVER_BENCHMARK(logFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
