/*
 * Starts the practice server from the command line and keeps it up until an interrupt or a
 * termination signal. `run` lays the options over the defaults, then hands the finished
 * configuration to `serveUntilInterrupted`. An exception from any of these steps ends up in
 * `main`, which logs it and returns a failure code.
 */
#include "practice_server/PracticeServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

constexpr uint16_t kDefaultPort = 10086;
// Longer than this, a computer player would outlast the clock that the game shows for its bid.
constexpr int kMaxThinkMs = 10'000;

std::filesystem::path defaultDataDir() {
    std::filesystem::path base = ".";
    // A variable that is set but empty counts as unset. With neither variable the folder lies in
    // the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        base = dataHome;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    return base / "doudizhu-practice-server";
}

void serveUntilInterrupted(const practice::Config& config) {
    // Blocked before the server's thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that creates them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const practice::PracticeServer server(config);
    // The port is asked of the server, because a configured 0 leaves the choice to the system.
    std::cout << "Listening on " << config.address << " port " << server.port() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

int run(int argc, char** argv) {
    practice::Config config{.port = kDefaultPort, .dataDir = defaultDataDir()};
    // The parser fills a plain number, which becomes a duration again after parsing.
    auto thinkMs = config.thinkTime.count();

    CLI::App app("A Dou Dizhu server to practise on: guest accounts, four rooms and computer players.");
    // Options copy these settings when they are added, so this must come before them.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", config.address, "IP address to listen on")->type_name("ADDRESS");
    app.add_option("--port", config.port, "TCP port; 0 takes any free one")->type_name("N");
    app.add_option("--data-dir", config.dataDir, "Folder that holds the accounts")->type_name("DIR");
    app.add_option("--think-ms", thinkMs, "Milliseconds that a computer player takes for a move")
        ->type_name("N")
        ->check(CLI::Range(0, kMaxThinkMs));
    // Returns from `run` here after a bad option, and also after `--help`, so no server starts.
    CLI11_PARSE(app, argc, argv);
    config.thinkTime = std::chrono::milliseconds(thinkMs);

    serveUntilInterrupted(config);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        practice::logToStandardError(error.what());
        return EXIT_FAILURE;
    }
}
