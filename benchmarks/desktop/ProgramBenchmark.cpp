// The real program in a real window, watched from outside: how fast it starts, and what it costs to keep
// open.

#include "support/WindowPlayer.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;
using support::VirtualScreen;

namespace {

using Clock = std::chrono::steady_clock;

void require(bool reached) {
    if (!reached)
        throw std::runtime_error("the awaited screen never came");
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A screen on which the game has been run once, so that the guide is read and the system's caches are warm.
class Desk {
public:
    Desk() {
        Program game = screen.start(GAME_PROGRAM);
        require(player.readGuide());
        close(game);
    }

    // From starting the program until the condition holds.
    double secondsUntil(const char* program, const std::function<bool()>& condition) const {
        const auto start = Clock::now();
        Program run = screen.start(program);
        require(VirtualScreen::waitUntil(condition));
        const double seconds = secondsSince(start);
        close(run);
        return seconds;
    }

    double secondsUntilFirstFrame(const char* program) const {
        return secondsUntil(program, [this] { return !screen.isEmpty(); });
    }

    void awaitHall() const {
        require(VirtualScreen::waitUntil([this] { return player.seesHall(); }));
    }

    void close(Program& program) const {
        program.finish(SIGTERM);
        require(VirtualScreen::waitUntil([this] { return screen.isEmpty(); }));
    }

    const VirtualScreen screen;
    const support::WindowPlayer player{screen};
};

// Aim: 1.25 times the bare window or less. The two take turns, so that a busy machine slows both alike.
void windowUp(benchmark::State& state) {
    const Desk desk;
    double total = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = desk.secondsUntilFirstFrame(GAME_PROGRAM);
        state.SetIterationTime(seconds);
        total += seconds;
        bareTotal += desk.secondsUntilFirstFrame(BARE_WINDOW_PROGRAM);
    }
    state.counters["bare_ms"] = {bareTotal * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_bare"] = total / bareTotal;
}
BENCHMARK(windowUp)->UseManualTime()->Iterations(sized(15, 1))->Unit(benchmark::kMillisecond);

// Aim: 1200 ms or less, of which 600 are transitions.
void roomsShown(benchmark::State& state) {
    const Desk desk;
    for (auto _ : state)
        state.SetIterationTime(desk.secondsUntil(GAME_PROGRAM, [&] { return desk.player.seesHall(); }));
}
BENCHMARK(roomsShown)->UseManualTime()->Iterations(sized(5, 1))->Unit(benchmark::kMillisecond);

// Aim: 3% of a core or less, with the music playing.
void idleHall(benchmark::State& state) {
    const Desk desk;
    const Program game = desk.screen.start(GAME_PROGRAM);
    desk.awaitHall();
    std::this_thread::sleep_for(1s);

    const auto start = Clock::now();
    const double cpuAtStart = game.cpuSeconds();
    for (auto _ : state)
        std::this_thread::sleep_for(1s);
    state.counters["core_percent"] = 100 * (game.cpuSeconds() - cpuAtStart) / secondsSince(start);
}
BENCHMARK(idleHall)->Iterations(sized(5, 1))->Unit(benchmark::kSecond);

// Aim, at a dealt online table: resident memory 1.43 times the bare window's or less, and the most ever
// resident from launch 1.52 times or less, with Mesa's software OpenGL; after a resize of the window and
// back, at most 3 MiB more than before. The chat panel, whose pictures are the largest, is then opened for a
// further figure. The bare window is measured in the same run, on the same screen, once it has drawn and
// settled.
void memoryAtTheTable(benchmark::State& state) {
    const Desk desk;
    for (auto _ : state) {
        Program game = desk.screen.start(GAME_PROGRAM);
        desk.awaitHall();
        require(desk.player.enterFirstRoom() && desk.player.getReadyAndBeDealt());
        std::this_thread::sleep_for(1s);
        const double dealt = game.residentMemoryMiB();
        const double dealtPeak = game.peakMemoryMiB();
        // The game goes on meanwhile, and what it shows anew takes memory of its own: as much time passes
        // without a resize, for a measure of that.
        std::this_thread::sleep_for(2s);
        const double unresized = game.residentMemoryMiB();
        for (const engine::PixelSize size : {engine::PixelSize{800, 480}, engine::PixelSize{1280, 768}}) {
            desk.screen.resizeWindows(size);
            std::this_thread::sleep_for(1s);
        }
        const double resized = game.residentMemoryMiB();
        require(desk.player.openChat());
        std::this_thread::sleep_for(1s);
        const double chat = game.residentMemoryMiB();
        const double chatPeak = game.peakMemoryMiB();
        desk.close(game);

        const Program bare = desk.screen.start(BARE_WINDOW_PROGRAM);
        require(VirtualScreen::waitUntil([&] { return !desk.screen.isEmpty(); }));
        std::this_thread::sleep_for(1s);
        const double bareResident = bare.residentMemoryMiB();
        const double barePeak = bare.peakMemoryMiB();

        state.counters["dealt_MiB"] = dealt;
        state.counters["dealt_peak_MiB"] = dealtPeak;
        state.counters["unresized_extra_MiB"] = unresized - dealt;
        state.counters["resized_extra_MiB"] = resized - unresized;
        state.counters["chat_MiB"] = chat;
        state.counters["chat_peak_MiB"] = chatPeak;
        state.counters["bare_MiB"] = bareResident;
        state.counters["bare_peak_MiB"] = barePeak;
        state.counters["dealt_times_bare"] = dealt / bareResident;
        state.counters["dealt_peak_times_bare"] = dealtPeak / bareResident;
        state.counters["chat_times_bare"] = chat / bareResident;
        state.counters["chat_peak_times_bare"] = chatPeak / bareResident;
    }
}
BENCHMARK(memoryAtTheTable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
