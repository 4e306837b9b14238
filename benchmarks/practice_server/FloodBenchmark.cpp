#include "ServerBenchmark.h"
#include "TimedPlays.h"
#include "TrialRun.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <future>

namespace {

const int kGames = sized(20, 1);
constexpr int kChatsInABatch = 100;

// A person plays against the real program, with a computer and a player who plays too and, with argument 1,
// floods the chat all the while as fast as his socket takes it. The person must stay at the table and answer
// times stay as they are at a quiet table.
void flood(benchmark::State& state) {
    const bool floods = state.range(0) != 0;
    const TemporaryFolder folder;
    const ServerProgram server({"--port", "0", "--think-ms", "0", "--data-dir", folder.path()});
    SocketPlayer person(server.port());
    SocketPlayer flooder(server.port());
    for (SocketPlayer* player : {&person, &flooder}) {
        player->signIn(player == &person ? "person" : "flooder");
        player->enter(0);
    }

    CSChat chat;
    chat.set_bid(flooder.signInId);
    chat.set_type(1);
    chat.set_message("阿福:快点吧，我等到花儿都谢了！");
    std::string batch;
    for (int i = 0; i < kChatsInABatch; ++i)
        batch += encodePacket(chat).value();

    std::vector<Milliseconds> waits;
    long chatsSent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::atomic<bool> playing = true;
        auto chatting = std::async(std::launch::async, [&] {
            while (floods && playing && flooder.sendBytes(batch))
                chatsSent += kChatsInABatch;
        });
        auto opponent = std::async(std::launch::async, timedPlays, std::ref(flooder), kGames);
        waits = timedPlays(person, kGames);
        opponent.get();
        playing = false;
        chatting.get();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    countWaits(state, std::move(waits));
    state.counters["chats_sent"] = static_cast<double>(chatsSent);
    state.counters["chats_heard_per_s"] = person.table.chatsHeard / elapsed.count();
    state.counters["server_cpu_s"] = server.cpuSeconds();
}
SERVER_BENCHMARK(flood)->ArgName("flood")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(
    benchmark::kMillisecond);

} // namespace
