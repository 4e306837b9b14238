#include "jni/JavaMachine.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>

using namespace std::chrono_literals;

namespace {

// The game's loop takes over Ctrl-C for as long as it runs.
bool isGameRunning() {
    struct sigaction action {};
    sigaction(SIGINT, nullptr, &action);
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

TEST(Library, TheFirstRendererCallRunsTheGameAndLaterOnesDoNothing) {
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    JavaMachine& java = JavaMachine::shared();
    java.loadLibrary(GAME_LIBRARY);
    auto game = std::async(std::launch::async, [&] { java.startRenderer(800, 480); });
    while (!isGameRunning())
        ASSERT_EQ(game.wait_for(5ms), std::future_status::timeout) << "the game ended by itself";

    java.startRenderer(400, 240);
    java.setRefreshUserDataFlag();
    std::raise(SIGINT);
    game.get();

    java.takeCalls();
    EXPECT_EQ(java.takeWarnings(), "");
}

} // namespace
