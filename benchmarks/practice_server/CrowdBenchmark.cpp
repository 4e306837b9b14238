#include "KnownAccounts.h"
#include "OpenFiles.h"
#include "ServerBenchmark.h"
#include "TimedPlays.h"
#include "TrialRun.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <future>
#include <list>
#include <thread>

namespace {

// A trial run has more clients than the new accounts that one address may bring at once.
const int kClientCount = sized(300, 60);
// Enough for the pauses in which the accounts are flushed to the disk to be part of the figures.
const int kGamesEach = sized(40, 1);

// 300 clients with accounts of their own play at once against the real program, which takes no time to think.
// Aims: 99% of the plays answered within 20 ms, and the server under 50 MiB.
void crowd(benchmark::State& state) {
    const auto peoplePerTable = state.range(0);
    const TemporaryFolder folder;
    makeAccounts(folder.path(), "client", kClientCount);
    const ServerProgram server({"--port", "0", "--think-ms", "0", "--data-dir", folder.path()});

    // A table is kept to its size by dealing before the next people arrive.
    std::list<SocketPlayer> players;
    for (int client = 0; client < kClientCount; ++client) {
        SocketPlayer& player = players.emplace_back(server.port());
        player.signIn("client " + std::to_string(client));
        player.enter(0);
        player.wantsLandlord = client % 3 == 0;
        if (peoplePerTable == 1) {
            player.ready();
            player.await<SGameStart>();
        }
    }

    std::vector<Milliseconds> waits;
    for (auto _ : state) {
        std::vector<std::future<std::vector<Milliseconds>>> running;
        for (SocketPlayer& player : players)
            running.push_back(std::async(std::launch::async, timedPlays, std::ref(player), kGamesEach));
        for (auto& each : running)
            std::ranges::copy(each.get(), std::back_inserter(waits));
    }

    countWaits(state, std::move(waits));
    state.counters["server_MiB"] = server.peakMemoryMiB();
}
SERVER_BENCHMARK(crowd)
    ->ArgName("people_per_table")
    ->Arg(1)
    ->Arg(3)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A trial run keeps the crowds above the room that the server has.
const int kOpenFiles = sized(1024, 64);
const int kOverTheRoom = sized(1100, 80);

// A new player signs in while connections that never sign in are open, as many as 1,100 under the usual limit
// of 1,024 open files. Aims: the sign-in as quick as with none of them, and each of them closed after 10 s.
void idleCrowd(benchmark::State& state) {
    const auto idleCount = state.range(0);
    if (!mayOpen(state, 2 * static_cast<rlim_t>(idleCount)))
        return;
    const TemporaryFolder folder;
    ServerProgram server({"--port", "0", "--data-dir", folder.path()}, kOpenFiles);
    // It logs each connection that it closes, and must not wait for a full pipe.
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    const auto opened = std::chrono::steady_clock::now();
    std::list<SocketPlayer> idle;
    for (int i = 0; i < idleCount; ++i)
        idle.emplace_back(server.port());

    std::vector<Milliseconds> waits;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SocketPlayer newcomer(server.port());
        if (newcomer.signIn("newcomer " + std::to_string(waits.size())).ret() != 1)
            throw std::runtime_error("the server refused a sign-in");
        waits.push_back(std::chrono::steady_clock::now() - start);
    }

    while (!std::ranges::all_of(idle, &SocketPlayer::hasEnded))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::chrono::duration<double> closedAfter = std::chrono::steady_clock::now() - opened;

    countMedianAndLongest(state, std::move(waits));
    state.counters["idle_closed_after_s"] = idleCount > 0 ? closedAfter.count() : 0;
    state.counters["server_MiB"] = server.peakMemoryMiB();
    server.finish(SIGTERM);
    log.get();
}
SERVER_BENCHMARK(idleCrowd)
    ->ArgName("idle")
    ->Arg(0)
    ->Arg(kOverTheRoom)
    ->Iterations(sized(50, 2))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One machine tries to hold 1,100 signed-in connections under the usual limit of 1,024 open files, with
// identities that it has signed in with before, while newcomers from another address sign in one after the
// other and stay. Aims: every newcomer let in, as quickly as with no crowd, and the crowd never holding more
// than the server's room.
void signedInCrowd(benchmark::State& state) {
    const int kCrowd = kOverTheRoom;
    if (!mayOpen(state, 2 * kCrowd))
        return;
    const TemporaryFolder folder;
    makeAccounts(folder.path(), "crowd", kCrowd);
    ServerProgram server({"--port", "0", "--data-dir", folder.path()}, kOpenFiles);
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    std::list<SocketPlayer> crowd;
    for (int i = 0; i < kCrowd; ++i)
        crowd.emplace_back(server.port(), "127.0.0.1", "127.0.0.2").signsIn("crowd " + std::to_string(i));
    const auto held = [&] {
        return static_cast<double>(
            std::ranges::count_if(crowd, [](const SocketPlayer& one) { return !one.hasEnded(); }));
    };
    state.counters["crowd_held_before"] = held();

    std::list<SocketPlayer> newcomers;
    std::vector<Milliseconds> waits;
    int letIn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        letIn += newcomers.emplace_back(server.port()).signsIn("newcomer " + std::to_string(waits.size()));
        waits.push_back(std::chrono::steady_clock::now() - start);
    }

    countMedianAndLongest(state, std::move(waits));
    state.counters["let_in"] = letIn;
    state.counters["crowd_held_after"] = held();
    state.counters["server_MiB"] = server.peakMemoryMiB();
    server.finish(SIGTERM);
    log.get();
}
SERVER_BENCHMARK(signedInCrowd)->Iterations(sized(20, 2))->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
