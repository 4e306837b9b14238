// The frames of whole online games in a real window, at the game's own pace and with its sounds mixed.

#include "engine/app/View.h"
#include "practice_server/PracticeServer.h"
#include "support/LobbyGame.h"
#include "support/TablePlayer.h"
#include "support/VirtualScreen.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace std::chrono_literals;
using namespace support::buttons;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrame{1000 * support::Stage::kFrameTime};
constexpr size_t kLongestSitting = 20'000;

// A player at the first room's table, every frame of whom is timed. A tap is one frame.
class Sitting {
public:
    Sitting() {
        _game.reachHall(_server.port());
        _game.enterRoom(0);
    }

    void playGame() {
        press(kReady);
        waitUntil([this] { return _player.hand().size() >= 17; });
        chat();
        press(kTrusteeship);
        waitUntil([this] { return _player.seesResult(); });
        wait(1s);
        frame([this] { _player.closeResult(); });
    }

    bool hasHeardBomb() {
        return std::ranges::any_of(_game.takeSounds(),
                                   [](const std::string& sound) { return sound.ends_with("/bomb.wav"); });
    }

    const std::vector<double>& frameTimes() const { return _frameTimes; }

private:
    void chat() {
        press(kChat);
        wait(1s);
        frame([this] { _game.tapPicture("expression1.png"); });
        wait(1s);
    }

    void press(std::string_view button) {
        waitUntil([&] { return _player.canPress(button); });
        frame([&] { _player.press(button); });
    }

    // In the game's time, which each frame moves on by one frame's length however long it took.
    void wait(Milliseconds time) {
        for (auto frames = std::lround(time / kFrame); frames > 0; --frames)
            frame([this] { _game.step(); });
    }

    void waitUntil(const std::function<bool()>& condition) {
        while (!condition())
            frame([this] { _game.step(); });
    }

    void frame(const std::function<void()>& work) {
        if (_frameTimes.size() > kLongestSitting)
            throw std::runtime_error("the game is stuck");
        const auto start = Clock::now();
        engine::View::shared().pumpEvents();
        work();
        _frameTimes.push_back(Milliseconds(Clock::now() - start).count());
        // A trial run goes on at once: the game steps its clock by a frame all the same.
        if (!isTrialRun())
            std::this_thread::sleep_until(start + kFrame);
    }

    support::LobbyGame _game{{.drawEveryFrame = true, .mixSound = true}};
    practice::PracticeServer _server{{.dataDir = _game.dataDirectory(),
                                      .thinkTime = sized<std::chrono::milliseconds>(300ms, 0ms),
                                      .shuffleSeed = 3}};
    support::TablePlayer _player{_game};
    std::vector<double> _frameTimes;
};

// Aim: 99.9% of the frames in less than 22 ms. Games are played until one has had a bomb, or a trial run's
// one.
void framesOfWholeGames(benchmark::State& state) {
    // SDL keeps its connection to the X server until the process ends.
    static const support::VirtualScreen screen;
    setenv("DISPLAY", screen.display().c_str(), 1);
    engine::View::shared().open(engine::Surface::OnScreen);

    for (auto _ : state) {
        Sitting sitting;
        do
            sitting.playGame();
        while (!sitting.hasHeardBomb() && !isTrialRun());

        std::vector<double> times = sitting.frameTimes();
        std::ranges::sort(times);
        const auto percentile = [&](double share) { return times[share * (times.size() - 1)]; };
        state.counters["frames"] = times.size();
        state.counters["late"] = times.end() - std::ranges::lower_bound(times, 22.0);
        state.counters["p50_ms"] = percentile(0.5);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["p99.9_ms"] = percentile(0.999);
        state.counters["max_ms"] = times.back();
    }
    engine::View::shared().close();
}
BENCHMARK(framesOfWholeGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
