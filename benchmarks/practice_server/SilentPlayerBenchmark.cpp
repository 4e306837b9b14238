#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

// A person plays one game against the real program at its usual pace, with a computer player and a player
// whose game has stopped: he says ready and nothing more. The server waits out his first two turns and then
// moves for him at once.
void silentPlayer(benchmark::State& state) {
    const TemporaryFolder folder;
    const ServerProgram server({"--port", "0", "--data-dir", folder.path()});
    SocketPlayer person(server.port());
    SocketPlayer silent(server.port());
    person.signIn("person");
    person.enter(0);
    silent.signIn("silent");
    silent.enter(0);
    silent.ready();

    for (auto _ : state)
        person.playGame();
}
BENCHMARK(silentPlayer)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
