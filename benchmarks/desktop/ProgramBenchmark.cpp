// The real program in a real window, watched from outside: how fast it starts, how fast its scenes change,
// and what it costs to keep open.
//
// DOUDIZHU_BENCHMARKED_PROGRAM, when set, names another build of the game to run in place of this one, for a
// measure side by side: a release build's doudizhu with its assets beside it. Its screens are known by this
// build's pictures, so it must look as this one does.

#include "support/WindowPlayer.h"

#include "TrialRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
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

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// What the benchmarks that time the program's start leave out, as they say in their output.
constexpr std::string_view kWarmStart =
    "a warm start, the game having run once on this screen, so that the system's caches hold its files";

const char* gameProgram() {
    static const char* const program = [] {
        const char* other = std::getenv("DOUDIZHU_BENCHMARKED_PROGRAM");
        return other != nullptr && *other != '\0' ? other : GAME_PROGRAM;
    }();
    return program;
}

// A screen on which the game has been run once, so that the guide is read and the system's caches are warm.
class Desk {
public:
    Desk() {
        Program game = screen.start(gameProgram());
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
    state.SetLabel(std::string(kWarmStart) + "; until the window first covers the screen, whatever it shows");
    const Desk desk;
    double total = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double seconds = desk.secondsUntilFirstFrame(gameProgram());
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
    state.SetLabel(std::string(kWarmStart) + ", and the guide already read");
    const Desk desk;
    for (auto _ : state)
        state.SetIterationTime(desk.secondsUntil(gameProgram(), [&] { return desk.player.seesHall(); }));
}
BENCHMARK(roomsShown)->UseManualTime()->Iterations(sized(5, 1))->Unit(benchmark::kMillisecond);

// Aim: 3% of a core or less, with the music playing.
void idleHall(benchmark::State& state) {
    state.SetLabel("the game's process alone: not the X server's work of showing its frames");
    const Desk desk;
    const Program game = desk.screen.start(gameProgram());
    desk.awaitHall();
    std::this_thread::sleep_for(1s);

    const auto start = Clock::now();
    const double cpuAtStart = game.cpuSeconds();
    for (auto _ : state)
        std::this_thread::sleep_for(1s);
    state.counters["core_percent"] = 100 * (game.cpuSeconds() - cpuAtStart) / secondsSince(start);
}
BENCHMARK(idleHall)->Iterations(sized(5, 1))->Unit(benchmark::kSecond);

// What a player sees of one change of scene, from the moment that he asks for it until the screen settles
// on its picture: the time of the last change after which the screen stays the same for 400 ms. A thread of
// its own glances at a grid of the frame buffer, every fourth pixel of every fourth row, about every
// millisecond.
class SceneChange {
public:
    struct Figures {
        double settledMs = 0;
        // Those that lasted more than one glance: the server may be caught halfway through writing one.
        int pictures = 0;
        // More than nearly all of the screen black.
        int blackPictures = 0;
        double longestBlackMs = 0;
        // From one glance to the next, on the average.
        double glanceMs = 0;
    };

    // Watches from here on, and times from `begin`.
    explicit SceneChange(const VirtualScreen& screen) : _screen(screen), _last(screen.glance(kStep)) {
        _watcher = std::jthread([this](const std::stop_token& stop) { watch(stop); });
    }

    // Just before the action that asks for the change.
    void begin() { _begin = Clock::now(); }

    // Waits until the screen settles on a picture for which the condition holds; one that does not is passed
    // by, as a step on the way.
    Figures settle(const std::function<bool()>& isExpected) {
        const auto deadline = Clock::now() + kPatience;
        for (;; std::this_thread::sleep_for(2ms)) {
            if (Clock::now() > deadline)
                throw std::runtime_error("the screen never settled on the awaited picture");
            const std::size_t seen = shownCount();
            if (seen == 0 || Clock::now() - lastChange() < kQuiet || !isExpected() || shownCount() != seen)
                continue;
            _watcher.request_stop();
            _watcher.join();
            return figures();
        }
    }

private:
    struct Shown {
        Clock::time_point at;
        int glances = 1;
        bool black = false;
    };

    static constexpr int kStep = 4;
    static constexpr int kNearlyBlack = 16;
    static constexpr double kBlackShare = 0.95;
    static constexpr auto kPatience = 60s;
    static inline const auto kQuiet = sized<Clock::duration>(400ms, 100ms);

    void watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(1ms);
            std::vector<uint32_t> picture = _screen.glance(kStep);
            const auto now = Clock::now();
            const std::scoped_lock lock(_mutex);
            ++_glances;
            if (picture == _last) {
                if (!_shown.empty())
                    ++_shown.back().glances;
                continue;
            }
            const auto black = std::ranges::count_if(picture, [](uint32_t color) {
                return std::max({color >> 16, (color >> 8) & 0xff, color & 0xff}) <= kNearlyBlack;
            });
            _shown.push_back(
                {now, 1, static_cast<double>(black) > kBlackShare * static_cast<double>(picture.size())});
            _last = std::move(picture);
        }
    }

    std::size_t shownCount() const {
        const std::scoped_lock lock(_mutex);
        return _shown.size();
    }

    Clock::time_point lastChange() const {
        const std::scoped_lock lock(_mutex);
        return _shown.back().at;
    }

    Figures figures() const {
        Figures figures;
        figures.settledMs = millisecondsBetween(_begin, _shown.back().at);
        figures.glanceMs = millisecondsBetween(_watched, Clock::now()) / static_cast<double>(_glances);
        for (auto shown = _shown.begin(); shown != _shown.end(); ++shown) {
            if (shown->glances == 1)
                continue;
            ++figures.pictures;
            if (shown->black && std::next(shown) != _shown.end()) {
                ++figures.blackPictures;
                figures.longestBlackMs =
                    std::max(figures.longestBlackMs, millisecondsBetween(shown->at, std::next(shown)->at));
            }
        }
        return figures;
    }

    const VirtualScreen& _screen;
    const Clock::time_point _watched = Clock::now();
    Clock::time_point _begin = _watched;
    mutable std::mutex _mutex;
    long _glances = 0;
    std::vector<uint32_t> _last;
    std::vector<Shown> _shown;
    std::jthread _watcher;
};

// The figures of each change of scene as the screen shows it, over the rounds.
class SceneChangesOnScreen {
public:
    explicit SceneChangesOnScreen(const Desk& desk) : _desk(desk) {}

    // A tap on a button of the screen. xdotool moves the pointer in a call of its own beforehand, so that
    // the one timed makes the click alone; its time is in the figure all the same, from just before it runs.
    void tap(const std::string& name, engine::Point button, const std::function<bool()>& isExpected) {
        _desk.screen.movePointer(button);
        const auto click = [this] { _desk.screen.clickWherePointed(); };
        time(name, click, isExpected);
    }

    void pressEscape(const std::string& name, const std::function<bool()>& isExpected) {
        const auto press = [this] { _desk.screen.pressEscape(); };
        time(name, press, isExpected);
    }

    void time(const std::string& name, const std::function<void()>& action,
              const std::function<bool()>& isExpected) {
        SceneChange change(_desk.screen);
        change.begin();
        action();
        add(name, change, isExpected);
    }

    void add(const std::string& name, SceneChange& change, const std::function<bool()>& isExpected) {
        _figures[name].push_back(change.settle(isExpected));
    }

    void report(benchmark::State& state) const {
        double glanceMs = 0;
        for (const auto& [name, rounds] : _figures) {
            const auto most = [&](auto figure) { return std::ranges::max(rounds, {}, figure).*figure; };
            std::vector<double> settled;
            for (const SceneChange::Figures& round : rounds)
                settled.push_back(round.settledMs);
            state.counters[name + "_median_ms"] = median(settled);
            state.counters[name + "_best_ms"] =
                std::ranges::min(rounds, {}, &SceneChange::Figures::settledMs).settledMs;
            state.counters[name + "_worst_ms"] = most(&SceneChange::Figures::settledMs);
            state.counters[name + "_pictures"] = most(&SceneChange::Figures::pictures);
            state.counters[name + "_black"] = most(&SceneChange::Figures::blackPictures);
            state.counters[name + "_black_ms"] = most(&SceneChange::Figures::longestBlackMs);
            glanceMs = std::max(glanceMs, most(&SceneChange::Figures::glanceMs));
        }
        state.counters["glance_ms"] = glanceMs;
    }

private:
    const Desk& _desk;
    std::map<std::string, std::vector<SceneChange::Figures>> _figures;
};

// Each change of scene that a player meets most, timed from the tap on its button, or the Escape key, until
// the screen settles on the new scene whole; the launch from the start of the program until the hall, and
// the way into a room until the table's ready button. A tap or a key is one call of xdotool, whose own time
// the figure counts. Each round starts the program anew, so that each change is its first of that kind.
// Counters: the median of the rounds, which is what a player meets, and the best and worst of them; the most
// in a round of the pictures shown on the way, of those nearly all black, and of the time that the screen
// stayed black at a stretch; and the longest time between glances at the screen, on the average of a
// change. The same changes in the game's own frames are framesOfSceneChanges in GameBenchmark.cpp. Aims:
// each cross-fade of the hall to the shop or the help and back, and the way from the table to the hall,
// whole within 170 ms; the hall within 850 ms of the launch; the table's ready button within 600 ms of the
// tap on a room.
void sceneChanges(benchmark::State& state) {
    state.SetLabel(
        "from the click's call of xdotool until the screen settles, each round from a fresh launch; "
        "not the pointer's move beforehand, nor a monitor's refresh, nor the pixels between every "
        "fourth of every fourth row");
    const Desk desk;
    const support::WindowPlayer& player = desk.player;
    SceneChangesOnScreen changes(desk);
    for (auto _ : state) {
        SceneChange launch(desk.screen);
        launch.begin();
        Program game = desk.screen.start(gameProgram());
        changes.add("launch_to_hall", launch, [&] { return player.seesHall(); });
        changes.tap("hall_to_shop", player.kShop, [&] { return player.seesShop(); });
        changes.pressEscape("shop_to_hall", [&] { return player.seesHall(); });
        changes.tap("hall_to_help", player.kHelp, [&] { return player.seesHelp(); });
        changes.pressEscape("help_to_hall", [&] { return player.seesHall(); });
        changes.tap("hall_to_table", player.kFirstRoom, [&] { return player.seesReadyButton(); });
        require(player.getReadyAndBeDealt());
        desk.screen.movePointer(player.kLeaveTable);
        require(player.openLeavePanel());
        std::this_thread::sleep_for(500ms);
        const auto confirm = [&] { desk.screen.clickWherePointed(); };
        changes.time("table_to_hall", confirm, [&] { return player.seesHall(); });
        desk.close(game);
    }
    changes.report(state);
}
BENCHMARK(sceneChanges)->Iterations(sized(5, 1))->Unit(benchmark::kSecond);

// Waits until what the program holds, less the server's images, changes by less than 0.1 MiB in a second:
// until it has made what it shows anew and let go of what it no longer shows, within a limit. Gives the
// seconds waited.
double awaitSettledMemory(const Program& program) {
    constexpr double kStillMiB = 0.1;
    const auto limit = sized<Clock::duration>(10s, 1s);
    const auto start = Clock::now();
    for (double last = program.residentMemoryMiBWithoutSharedImages(); Clock::now() - start < limit;) {
        std::this_thread::sleep_for(1s);
        const double now = program.residentMemoryMiBWithoutSharedImages();
        if (std::abs(now - last) < kStillMiB)
            break;
        last = now;
    }
    return secondsSince(start);
}

// Aim, at a dealt online table: resident memory 1.43 times the bare window's or less, and the most ever
// resident from launch 1.52 times or less, with Mesa's software OpenGL. After a resize of the window and
// back, once the memory has settled, at most 3 MiB more than before, less the X server's shared-memory
// images (resized_extra_own_MiB); 3.75 MiB more than that in a run where the software driver keeps a second
// image of the window (resized_shared_images 2), for a window-sized buffer comes with it. The images are the
// driver's copies of the window, which the server maps too; the figure in full (resized_extra_MiB) counts
// them. Either figure counts memory that the program has freed and the C library keeps for it. What the
// resize leaves on the graphics card, as the program counts it itself, is resized_extra_uploaded_MiB of
// framesOfTheRoad in GameBenchmark.cpp. The chat panel, whose pictures are the largest, is then opened for a
// further figure. The bare window is measured in the same run, on the same screen, once it has drawn and
// settled.
void memoryAtTheTable(benchmark::State& state) {
    state.SetLabel("the game's own process, with the X server's images that it maps and what the C library "
                   "keeps of what it freed; not the X server's own memory");
    const Desk desk;
    for (auto _ : state) {
        Program game = desk.screen.start(gameProgram());
        desk.awaitHall();
        require(desk.player.enterFirstRoom() && desk.player.getReadyAndBeDealt());
        std::this_thread::sleep_for(1s);
        const double dealt = game.residentMemoryMiB();
        const double dealtPeak = game.peakMemoryMiB();
        // The game goes on meanwhile, and what it shows anew takes memory of its own: as much time passes
        // without a resize, for a measure of that.
        std::this_thread::sleep_for(2s);
        const double unresized = game.residentMemoryMiB();
        const double unresizedOwn = game.residentMemoryMiBWithoutSharedImages();
        for (const engine::PixelSize size : {engine::PixelSize{800, 480}, engine::PixelSize{1280, 768}}) {
            desk.screen.resizeWindows(size);
            std::this_thread::sleep_for(1s);
        }
        const double settling = awaitSettledMemory(game);
        const double resized = game.residentMemoryMiB();
        const double resizedOwn = game.residentMemoryMiBWithoutSharedImages();
        const int images = game.sharedImages();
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
        state.counters["resized_extra_own_MiB"] = resizedOwn - unresizedOwn;
        state.counters["resized_shared_images"] = images;
        state.counters["resized_settling_s"] = settling;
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
