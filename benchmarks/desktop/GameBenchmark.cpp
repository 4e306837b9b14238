// The frames of whole online games in a real window, at the game's own pace and with its sounds mixed.

#include "engine/app/View.h"
#include "engine/scene/Director.h"
#include "framework/ZQSceneNames.h"
#include "lobby/shared/ProgressScene.h"
#include "practice_server/PracticeServer.h"
#include "room/RoomScene.h"
#include "support/LobbyGame.h"
#include "support/TablePlayer.h"
#include "support/VirtualScreen.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>

using namespace std::chrono_literals;
using namespace support::buttons;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrame{1000 * support::Stage::kFrameTime};
constexpr double kLateMilliseconds = 22;
constexpr size_t kLongestSitting = 20'000;

// What the figures of frames leave out, as each benchmark says in its output.
constexpr std::string_view kFramesLeaveOut =
    "each frame's work in this process, from taking its events to presenting it; not the X server's showing "
    "of it";

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A player in the hall of a practice server, every frame of whom is timed. A tap is one frame.
class TimedPlayer {
public:
    TimedPlayer() { _game.reachHall(_server.port()); }

    const std::vector<double>& frameTimes() const { return _frameTimes; }

protected:
    // Touches reach the table once it has come in.
    void press(std::string_view button) {
        waitUntil([&] { return _player.canPress(button) && !engine::Director::shared().isChangingScene(); });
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

    // Returns when the frame's work ended, before the wait for the next one.
    Clock::time_point frame(const std::function<void()>& work) {
        if (_frameTimes.size() > kLongestSitting)
            throw std::runtime_error("the game is stuck");
        const auto start = Clock::now();
        engine::View::shared().pumpEvents();
        work();
        const auto end = Clock::now();
        _frameTimes.push_back(Milliseconds(end - start).count());
        const engine::Director& director = engine::Director::shared();
        _progress.push_back(director.isChangingScene() ? director.transitionProgress() : -1.0f);
        // A trial run goes on at once: the game steps its clock by a frame all the same.
        if (!isTrialRun())
            std::this_thread::sleep_until(start + kFrame);
        return end;
    }

    support::LobbyGame _game{{.drawEveryFrame = true, .mixSound = true}};
    practice::PracticeServer _server{{.dataDir = _game.dataDirectory(),
                                      .thinkTime = sized<std::chrono::milliseconds>(300ms, 0ms),
                                      .shuffleSeed = 3}};
    support::TablePlayer _player{_game};
    std::vector<double> _frameTimes;
    // Of the transition under way at the end of each frame, or -1.
    std::vector<float> _progress;
};

// A player at the first room's table, who chats and hands his games to the computer.
class Sitting : public TimedPlayer {
public:
    Sitting() { _game.enterRoom(0); }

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

private:
    void chat() {
        press(kChat);
        wait(1s);
        frame([this] { _game.tapPicture("expression1.png"); });
        wait(1s);
    }
};

// The way from the hall to a table and back, in parts: the table's entry until the deal, a resize of the
// window and back, the game's result, and the way back to the hall.
class Road : public TimedPlayer {
public:
    void walk() {
        part("entry", [this] {
            frame([this] { _game.tapPicture("room_level1.png"); });
            press(kReady);
            waitUntil([this] { return _player.hand().size() >= 17; });
        });
        wait(1s);
        const std::size_t before = engine::uploadedBytes();
        for (const auto& [width, height] : {std::pair{800, 480}, std::pair{1280, 768}})
            part(engine::format("resize%d", width), [&, width = width, height = height] {
                frame([&] { _game.resizeWindow(width, height); });
                // The window's new size comes from the display a few frames later; a frame at that size is
                // then drawn at once, with the pictures of the old size standing in.
                const engine::View& view = engine::View::shared();
                const auto isKnown = [&] { return view.frameSize() == engine::Size(width, height); };
                waitUntil(isKnown);
                const auto known = _frameTimes.size();
                waitUntil([&] { return !view.keepsAnOlderFrame(); });
                _framesHeldAfterResizes.push_back(static_cast<double>(_frameTimes.size() - known));
                wait(500ms);
            });
        wait(500ms);
        _resizedMiB =
            (static_cast<double>(engine::uploadedBytes()) - static_cast<double>(before)) / (1 << 20);
        frame([this] { _player.press(kTrusteeship); });
        waitUntil([this] { return isResultNear(); });
        part("result", [this] {
            waitUntil([this] { return _player.seesResult(); });
            wait(1s);
        });
        part("back", [this] {
            frame([this] { _player.closeResult(); });
            wait(500ms);
            frame([this] { _game.pressBack(); });
            waitUntil([this] {
                return _game.sceneName() == SceneNames::kHall &&
                       !engine::Director::shared().isChangingScene();
            });
            wait(500ms);
        });
    }

    void report(benchmark::State& state) const {
        for (const auto& [name, part] : _parts) {
            const auto& [times, progress] = part;
            state.counters[name + "_s"] = static_cast<double>(times.size()) * kFrame.count() / 1000;
            state.counters[name + "_max_ms"] = *std::ranges::max_element(times);
            state.counters[name + "_late"] = static_cast<double>(
                std::ranges::count_if(times, [](double ms) { return ms > kLateMilliseconds; }));
            // The table fades in through black; the hall comes in over the table.
            const float reveal = name == "entry" ? 0.5f : 0;
            const auto frames = [&](auto isCounted) {
                return static_cast<double>(std::ranges::count_if(progress, isCounted));
            };
            if (name == "entry" || name == "back") {
                state.counters[name + "_fade_frames_before"] =
                    frames([&](float at) { return at >= 0 && at < reveal; });
                state.counters[name + "_fade_frames_waiting"] =
                    frames([&](float at) { return at == reveal; });
                state.counters[name + "_fade_frames_after"] =
                    frames([&](float at) { return at > reveal && at < 1; });
            }
        }
        state.counters["resized_extra_uploaded_MiB"] = _resizedMiB;
        state.counters["frames_held_after_resizes"] =
            std::accumulate(_framesHeldAfterResizes.begin(), _framesHeldAfterResizes.end(), 0.0);
    }

private:
    // Someone is down to his last cards, or the game is over.
    bool isResultNear() const {
        return _player.seesResult() || std::ranges::any_of(std::array{0, 1, 2}, [this](int seat) {
                   return _player.cardsLeft(seat) <= 2;
               });
    }

    void part(const std::string& name, const std::function<void()>& walk) {
        const auto start = static_cast<std::ptrdiff_t>(_frameTimes.size());
        walk();
        _parts.emplace_back(name, std::pair{std::vector(_frameTimes.begin() + start, _frameTimes.end()),
                                            std::vector(_progress.begin() + start, _progress.end())});
    }

    std::vector<std::pair<std::string, std::pair<std::vector<double>, std::vector<float>>>> _parts;
    // What a resize and back leaves held of the pictures on the graphics card. The process's own memory is
    // measured in the program's benchmark, which allocates as the program does.
    double _resizedMiB = 0;
    // After each resize, the frames in which the screen kept the old size's picture once the new size was
    // known.
    std::vector<double> _framesHeldAfterResizes;
};

// Rounds of the changes of scene that a player makes from the hall and back, in the game's own stepped
// frames: each timed from the start of the frame that takes the tap or the back key until the end of the last
// frame that drew something new. The tap is handed to the game at the start of a frame, and the game's clock
// moves on by a frame's length each frame however long it took, so that a change of scene takes the same
// number of frames in each round. What a player sees in the window is timed in ProgramBenchmark.cpp.
class SceneChangesInSteppedFrames : public TimedPlayer {
public:
    void walk() {
        const auto tap = [this](std::string_view picture) {
            return [this, picture] { _game.tapPicture(picture); };
        };
        const auto back = [this] { _game.pressBack(); };
        const auto isOn = [this](std::string_view scene) {
            return [this, scene] { return _game.sceneName() == scene; };
        };
        const auto isReady = [this] { return _player.canPress(kReady); };
        for (int round = sized(5, 1); round > 0; --round) {
            change("hall_to_shop", tap("hall_dock_market.png"), isOn(SceneNames::kMarketplace));
            change("shop_to_hall", back, isOn(SceneNames::kHall));
            change("hall_to_help", tap("hall_dock_help.png"), isOn(SceneNames::kHelp));
            change("help_to_hall", back, isOn(SceneNames::kHall));
            change("hall_to_table", tap("room_level1.png"), isReady);
            // The table heeds the back key a second after it is made; before a deal, the key then leaves.
            waitUntil([this] { return _player.table()->handLayersReady; });
            change("table_to_hall", back, isOn(SceneNames::kHall));
        }
    }

    void report(benchmark::State& state) const {
        for (const auto& [name, change] : _changes) {
            const auto& [waits, times] = change;
            state.counters[name + "_median_ms"] = median(waits);
            state.counters[name + "_best_ms"] = *std::ranges::min_element(waits);
            state.counters[name + "_worst_ms"] = *std::ranges::max_element(waits);
            state.counters[name + "_longest_frame_ms"] = *std::ranges::max_element(times);
            state.counters[name + "_late"] = static_cast<double>(
                std::ranges::count_if(times, [](double ms) { return ms > kLateMilliseconds; }));
        }
    }

private:
    // The screen has settled at the end of a frame after which the change is done, no change of scene is
    // under way, the screen keeps no older frame, and the next frame draws nothing new; that next frame is
    // not counted.
    void change(const std::string& name, const std::function<void()>& make,
                const std::function<bool()>& isDone) {
        wait(500ms);
        const auto first = _frameTimes.end() - _frameTimes.begin();
        const auto start = Clock::now();
        auto end = frame(make);
        auto last = first + 1;
        for (;;) {
            const bool settled = isDone() && !engine::Director::shared().isChangingScene() &&
                                 !engine::View::shared().keepsAnOlderFrame() && !ProgressScene::shown();
            bool drew = false;
            const auto drawn = frame([&] { drew = _game.step(); });
            if (settled && !drew)
                break;
            end = drawn;
            last = _frameTimes.end() - _frameTimes.begin();
        }
        auto& [waits, times] = _changes[name];
        waits.push_back(Milliseconds(end - start).count());
        times.insert(times.end(), _frameTimes.begin() + first, _frameTimes.begin() + last);
    }

    // By the change: the wait of each round, and the frames of all.
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> _changes;
};

// SDL keeps its connection to the X server until the process ends.
void openWindow() {
    static const support::VirtualScreen screen;
    setenv("DISPLAY", screen.display().c_str(), 1);
    engine::View::shared().open(engine::Surface::OnScreen);
}

// Aim: 99.9% of the frames in less than 22 ms. Games are played until one has had a bomb, or a trial run's
// one.
void framesOfWholeGames(benchmark::State& state) {
    state.SetLabel(std::string(kFramesLeaveOut));
    openWindow();
    for (auto _ : state) {
        Sitting sitting;
        do
            sitting.playGame();
        while (!sitting.hasHeardBomb() && !isTrialRun());

        std::vector<double> times = sitting.frameTimes();
        std::ranges::sort(times);
        const auto percentile = [&](double share) { return times[share * (times.size() - 1)]; };
        state.counters["frames"] = times.size();
        state.counters["late"] = times.end() - std::ranges::lower_bound(times, kLateMilliseconds);
        state.counters["p50_ms"] = percentile(0.5);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["p99.9_ms"] = percentile(0.999);
        state.counters["max_ms"] = times.back();
    }
    engine::View::shared().close();
}
BENCHMARK(framesOfWholeGames)->Iterations(1)->Unit(benchmark::kSecond);

// A walk through the game in a real window, once an iteration, with its figures reported, and what they leave
// out.
template <class Walk>
void walkInAWindow(benchmark::State& state, std::string_view leavesOut) {
    state.SetLabel(std::string(leavesOut));
    openWindow();
    for (auto _ : state) {
        Walk walk;
        walk.walk();
        walk.report(state);
    }
    engine::View::shared().close();
}

// Aim: no frame over 22 ms in any part of the road.
void framesOfTheRoad(benchmark::State& state) {
    walkInAWindow<Road>(state,
                        std::string(kFramesLeaveOut) + "; a part's seconds are its frames at a fixed step");
}
BENCHMARK(framesOfTheRoad)->Iterations(1)->Unit(benchmark::kSecond);

// Aim: each cross-fade (the hall to the shop or the help and back, the table to the hall) whole within 170 ms
// of the tap, the table's ready button within 600 ms of it, and no frame over 22 ms. Counters: the median of
// the rounds, which is what a player meets, and the best and worst of them.
void framesOfSceneChanges(benchmark::State& state) {
    walkInAWindow<SceneChangesInSteppedFrames>(
        state,
        "the game's own frames in this process, at a fixed step of its clock, from the one that takes the "
        "tap; not the tap's way through the window system, nor the wait for the frame that takes it, "
        "nor the X server's showing of the frames");
}
BENCHMARK(framesOfSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
