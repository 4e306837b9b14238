#include "ServerBenchmark.h"
#include "TrialRun.h"
#include "practice_server/PracticeServer.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

// A person plays one game against the real program at its usual pace, with a computer player and a player
// whose game has stopped: he says ready and nothing more. The server waits out his first two turns and then
// moves for him at once. A trial run cannot wait 20 and 40 s for those turns: it runs the same server in this
// process, with short turns and no time to think.
void silentPlayer(benchmark::State& state) {
    const TemporaryFolder folder;
    std::optional<ServerProgram> program;
    std::optional<practice::PracticeServer> inProcess;
    if (isTrialRun())
        inProcess.emplace(practice::Config{.dataDir = folder.path(),
                                           .thinkTime = 0ms,
                                           .bidTimeout = 200ms,
                                           .playTimeout = 400ms,
                                           .log = [](const std::string&) {}});
    else
        program.emplace(std::vector<std::string>{"--port", "0", "--data-dir", folder.path()});
    const uint16_t port = program ? program->port() : inProcess->port();

    SocketPlayer person(port);
    SocketPlayer silent(port);
    person.signIn("person");
    person.enter(0);
    silent.signIn("silent");
    silent.enter(0);
    silent.ready();

    for (auto _ : state)
        person.playGame();
}
SERVER_BENCHMARK(silentPlayer)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
