#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

using namespace std::chrono_literals;

namespace {

enum class Start { Here, OnAThreadThatEnds };
enum class End { Killed, UncaughtException };

struct Case {
    const char* name;
    std::optional<int> openFiles;
    Start start;
    End end;
};

void PrintTo(const Case& how, std::ostream* out) {
    *out << how.name;
}

// What a starter tells the test.
struct Started {
    pid_t server;
    uint16_t port;
    char folder[256];
};

void waitUntilGone(pid_t thread) {
    const std::string task = "/proc/self/task/" + std::to_string(thread);
    while (std::filesystem::exists(task))
        std::this_thread::sleep_for(1ms);
}

// A process that starts the server in a temporary folder, as a benchmark does, tells what it started, waits
// for the test's word and then ends as the case says, without running a destructor.
[[noreturn]] void beStarter(const Case& how, int report, int word) {
    const TemporaryFolder folder;
    std::optional<ServerProgram> server;
    const auto start = [&] {
        server.emplace(std::vector<std::string>{"--port", "0", "--data-dir", folder.path()}, how.openFiles);
    };
    if (how.start == Start::Here) {
        start();
    } else {
        pid_t thread = 0;
        std::thread([&] {
            thread = gettid();
            start();
        }).join();
        waitUntilGone(thread);
    }
    Started started{.server = server->pid(), .port = server->port(), .folder = {}};
    std::strncpy(started.folder, folder.path().c_str(), sizeof started.folder - 1);
    [[maybe_unused]] auto written = write(report, &started, sizeof started);
    char go = 0;
    [[maybe_unused]] auto got = read(word, &go, 1);
    if (how.end == End::UncaughtException)
        std::thread([] { throw std::runtime_error("a fault that nobody catches"); }).join();
    for (;;)
        pause();
}

// A child of this process, killed at the latest when this object goes. Until it is reaped, its number is
// nobody else's.
class Child {
public:
    explicit Child(pid_t pid) : _pid(pid) {}
    Child(const Child&) = delete;
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return _pid; }
    // Without waiting.
    bool hasEnded() {
        if (waitpid(_pid, nullptr, WNOHANG) != _pid)
            return false;
        _pid = 0;
        return true;
    }
    // The status that waitpid gives.
    int awaitEnd() {
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
        return status;
    }

private:
    pid_t _pid;
};

// Whether the condition comes to hold within 10 s.
bool comesTrue(const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition();
         std::this_thread::sleep_for(10ms))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

class StartedProgram : public testing::TestWithParam<Case> {};

// The server must end with the program that started it however that one ends, and its folder must not stay.
TEST_P(StartedProgram, EndsWithItsStarterAndLeavesNoFolder) {
    // The server, orphaned, becomes this process's child, which can see it end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int report[2];
    int word[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(word), 0);
    Child starter(fork());
    ASSERT_GE(starter.pid(), 0);
    if (starter.pid() == 0)
        beStarter(GetParam(), report[1], word[0]);

    Started started{};
    ASSERT_EQ(read(report[0], &started, sizeof started), sizeof started);
    // It stays connected to the end, so that the server does not log a closed connection into the pipe that
    // its starter's end has closed, and die of that.
    SocketPlayer player(started.port);
    EXPECT_EQ(player.signIn("guest").ret(), 1) << "the server runs while its starter does";

    if (GetParam().end == End::Killed)
        kill(starter.pid(), SIGKILL);
    else
        ASSERT_EQ(write(word[1], "!", 1), 1);
    EXPECT_TRUE(WIFSIGNALED(starter.awaitEnd()));
    Child server(started.server);
    EXPECT_TRUE(comesTrue([&] { return server.hasEnded(); }));

    // Another process's sweep may have taken the folder first, and be removing it.
    const TemporaryFolder next;
    EXPECT_TRUE(comesTrue([&] { return !std::filesystem::exists(started.folder); }));
    for (const int end : {report[0], report[1], word[0], word[1]})
        close(end);
}

INSTANTIATE_TEST_SUITE_P(Starters, StartedProgram,
                         testing::Values(Case{"Killed", std::nullopt, Start::Here, End::Killed},
                                         Case{"DiesOfAnException", 1024, Start::Here, End::UncaughtException},
                                         Case{"StartedOnAThreadThatEnded", std::nullopt,
                                              Start::OnAThreadThatEnds, End::Killed}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
