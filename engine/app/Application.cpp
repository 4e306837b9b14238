#include "engine/app/Application.h"

#include "engine/app/View.h"
#include "engine/core/Notifications.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a stall, or a suspended machine, the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{0.25};

constexpr int kLargeBlock = 256 * 1024;

Application* currentApplication = nullptr;

// While one exists, SIGINT and SIGTERM ask for an orderly end. A second signal has its usual effect.
class InterruptWatch {
public:
    InterruptWatch() {
        interrupted_ = false;
        struct sigaction action {};
        action.sa_handler = [](int) { interrupted_ = true; };
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &action, &former_[i]);
    }
    ~InterruptWatch() {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &former_[i], nullptr);
    }

    bool wasInterrupted() const { return interrupted_; }

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM};
    static inline std::atomic<bool> interrupted_{false};
    std::array<struct sigaction, kSignals.size()> former_;
};

void runFrames(const InterruptWatch& watch) {
    Director& director = Director::shared();
    View& view = View::shared();
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;

    while (!director.hasEnded() && !watch.wasInterrupted()) {
        const auto now = Clock::now();
        const Seconds elapsed = std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestFrame);
        view.pumpEvents();
        director.advance(static_cast<float>(elapsed.count()));
        if (director.isAnimating() && !director.hasEnded())
            view.drawFrame();
        Settings::shared().flush();

        const auto interval =
            std::chrono::duration_cast<Clock::duration>(Seconds(director.animationInterval()));
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

int Application::run() {
    const InterruptWatch watch;
    // Pictures come and go in blocks of megabytes. With a fixed threshold the allocator hands each back to
    // the system; by itself it would raise the threshold and keep them.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    try {
        View::shared().open();
    } catch (const DisplayError& error) {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", APPLICATION_ID, error.what());
        return EXIT_FAILURE;
    }

    const bool launched = launch();
    if (launched)
        runFrames(watch);

    Director::shared().reset();
    Settings::shared().flush();
    AudioPlayer::shared().shutDown();
    View::shared().close();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Application::enterBackground() {
    TouchDispatcher::shared().cancelAll();
    onEnterBackground();
}

void Application::enterForeground() {
    onEnterForeground();
    notifications::post(notifications::kCameToForeground);
    View::shared().invalidate();
}

} // namespace engine
