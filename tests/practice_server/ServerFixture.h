#pragma once

#include "practice_server/PracticeServer.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

// Whether the condition comes to hold within a minute, looked at every 10 ms.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    for (; !condition(); std::this_thread::sleep_for(10ms))
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
    return true;
}

// The types of all that the server has sent to the player up to now and that was still unread.
inline std::vector<std::string> unread(SocketPlayer& player) {
    player.sendAsItIs(CFindPassWord());
    std::vector<std::string> types;
    for (MessagePtr message; (message = player.receive()) && message->GetTypeName() != "SFindPassWord";)
        types.push_back(message->GetTypeName());
    return types;
}

// A seeded server without thinking time, started with `config` as it is when the test first needs it.
class ServerFixture : public testing::Test {
protected:
    practice::PracticeServer& server() {
        if (!_server)
            _server.emplace(config);
        return *_server;
    }

    // From 127.0.0.1 unless `from` names another address of this machine.
    SocketPlayer& connect(const std::string& from = "") {
        return _players.emplace_back(server().port(), "127.0.0.1", from);
    }

    SocketPlayer& signIn(const std::string& identity) {
        SocketPlayer& player = connect();
        EXPECT_EQ(player.signIn(identity).ret(), 1u);
        return player;
    }

    SocketPlayer& sitDown(const std::string& identity, int room = 0) {
        SocketPlayer& player = signIn(identity);
        player.enter(room);
        return player;
    }

    std::vector<std::string> logLines() {
        const std::lock_guard lock(_logMutex);
        return _logLines;
    }

    TemporaryFolder folder;
    practice::Config config{.dataDir = folder.path(),
                            .thinkTime = std::chrono::milliseconds(0),
                            .bidTimeout = std::chrono::hours(1),
                            .playTimeout = std::chrono::hours(1),
                            .shuffleSeed = 1,
                            .log = [this](const std::string& line) {
                                const std::lock_guard lock(_logMutex);
                                _logLines.push_back(line);
                            }};

private:
    std::mutex _logMutex;
    std::vector<std::string> _logLines;
    std::optional<practice::PracticeServer> _server;
    std::list<SocketPlayer> _players;
};
