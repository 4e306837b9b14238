/*
 * Checks how the practice server treats connections that go silent, vanish or send rubbish. The
 * server runs in this process, so the tests can find its sockets among their own descriptors and
 * ask the kernel about keep-alive settings and unacknowledged bytes. The tests with a dead peer
 * play a real game over a network of their own, cut it, and follow the escape through to the coins
 * of both players.
 */
#include "ServerFixture.h"
#include "support/OwnNetwork.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <cstring>
#include <thread>

using namespace testing;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A failed call leaves the -1 in place, which no expectation below accepts.
int socketOption(int socket, int level, int name) {
    int value = -1;
    socklen_t size = sizeof value;
    getsockopt(socket, level, name, &value, &size);
    return value;
}

// Bytes written to the socket that the peer has not acknowledged yet; -1 for a descriptor that is no socket
// any more.
int unacknowledged(int socket) {
    int bytes = -1;
    return ioctl(socket, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

// The server's own ends of the connections to its port on `address`. This process runs the server, so they
// are among its descriptors.
std::vector<int> serverEnds(uint16_t port, const std::string& address = "127.0.0.1") {
    std::vector<int> ends;
    // Each entry's name is a descriptor number. Files and pipes fail getsockname() and drop out,
    // and the clients' ends drop out because their local port is not the server's.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t size = sizeof local;
        char shown[INET_ADDRSTRLEN] = "";
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port ||
            inet_ntop(AF_INET, &local.sin_addr, shown, sizeof shown) != address)
            continue;
        // getsockname() has written the actual length here, so it is set afresh. The listening
        // socket has the right port as well but no peer, and getpeername() fails for it.
        size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
            ends.push_back(descriptor);
    }
    return ends;
}

namespace network = support::network;

using ConnectionTest = ServerFixture;

TEST_F(ConnectionTest, AsksAfterAPeerThatHasFallenSilentAndGivesUpWithinAMinute) {
    signIn("phone");
    const auto ends = serverEnds(server().port());
    ASSERT_EQ(ends.size(), 1u);
    const int end = ends[0];
    EXPECT_EQ(socketOption(end, SOL_SOCKET, SO_KEEPALIVE), 1);
    const int idle = socketOption(end, IPPROTO_TCP, TCP_KEEPIDLE);
    const int interval = socketOption(end, IPPROTO_TCP, TCP_KEEPINTVL);
    const int probes = socketOption(end, IPPROTO_TCP, TCP_KEEPCNT);
    EXPECT_THAT((std::array{idle, interval, probes}), Each(Gt(0)));
    // The probes start after the idle time and give up after the last interval: with 1 s, 1 s and
    // 2 probes that would be 1 + 1 * 2 = 3 seconds.
    EXPECT_LE(idle + interval * probes, 60) << "seconds until the unanswered probes give up";
    EXPECT_THAT(socketOption(end, IPPROTO_TCP, TCP_USER_TIMEOUT), AllOf(Gt(0), Le(60'000)))
        << "milliseconds that what was sent may go unacknowledged";
}

// A client opens connections and sends each something that is no packet. The log tells of a few, and counts
// the rest within a second of the last.
TEST_F(ConnectionTest, TheLogOfAFloodOfConnectionsIsAFewLinesAndACount) {
    constexpr int kConnections = 200;
    // Within an hour's interval no further line becomes due during the test, so three closings are
    // logged and the other 197 have to turn up in the count.
    config.logRate = {.burst = 3, .interval = 1h};
    for (int i = 0; i < kConnections; ++i) {
        SocketPlayer client(server().port());
        client.sendBytes("this is no packet");
        // Waits until the server has closed this connection before the next one is opened.
        EXPECT_EQ(client.receive(), nullptr);
    }
    int closed = 0;
    int leftOut = 0;
    // Starts from zero each time, as it is polled and reads the whole log again. The left-out
    // lines are added up, since the count may come in several of them.
    const auto count = [&] {
        closed = leftOut = 0;
        for (const std::string& line : logLines()) {
            closed += line.starts_with("closed the connection of");
            if (line.starts_with("left out "))
                leftOut += std::stoi(line.substr(std::strlen("left out ")));
        }
        return closed + leftOut;
    };
    EXPECT_TRUE(eventually([&] { return count() == kConnections; }));
    EXPECT_EQ(closed, 3);
}

// A laptop drops off the network in the middle of a game with a neighbour, who hears that it escaped.
class DeadPeerTest : public ServerFixture {
protected:
    void dropOffDuringAGame(bool isSentToAfterwards) {
        config.address = "0.0.0.0";
        // Two probes, one second apart after one idle second, find a dead peer in about three
        // seconds.
        config.keepAlive = {.idle = 1s, .interval = 1s, .probes = 2};
        bool isolated = false;
        // A network namespace belongs to a thread, so the new network ends with this one and the
        // rest of the process keeps the old. The exceptions are caught inside because one that
        // left the thread's function would end the process.
        std::thread([&] {
            isolated = network::enterOwn();
            try {
                if (isolated)
                    playAndDropOff(isSentToAfterwards);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }).join();
        // Read only after join(), and skipped out here because the macro returns from the function
        // it stands in.
        if (!isolated)
            GTEST_SKIP() << "this process may not make a network of its own";
    }

private:
    void playAndDropOff(bool isSentToAfterwards) {
        SocketPlayer& neighbour = sitDown("neighbour");
        SocketPlayer laptop(server().port(), network::kRemote);
        laptop.signIn("laptop");
        laptop.enter(0);
        neighbour.await<SInRoom>();
        neighbour.ready();
        laptop.ready();
        neighbour.await<SGameStart>();
        laptop.await<SGameStart>();

        laptop.ask<UerInformation>(GetDataForSever());
        const auto ends = serverEnds(server().port(), network::kRemote);
        ASSERT_EQ(ends.size(), 1u);
        // Nothing may be under way when the network is cut. Linux sends keep-alive probes only
        // while no data awaits acknowledgement, so leftover bytes would turn the first case into
        // the second.
        ASSERT_TRUE(eventually([&] { return unacknowledged(ends[0]) == 0; }));

        network::dropRemote();
        const auto dropped = Clock::now();
        // The chat is passed on to the laptop and stays unacknowledged, so here the limit on
        // unacknowledged data has to end the connection and not the probes.
        if (isSentToAfterwards) {
            CSChat chat;
            chat.set_type(1);
            chat.set_message("还在吗？");
            neighbour.send(chat);
            EXPECT_TRUE(eventually([&] { return unacknowledged(ends[0]) > 0; }));
        }
        EXPECT_EQ(neighbour.await<CSLeaveRoom>().other(), "Bad");
        RecordProperty("noticed_ms", static_cast<int>((Clock::now() - dropped) / 1ms));

        // The one who dropped off pays, and the server's books must agree with what the neighbour
        // was told about both seats.
        EXPECT_LT(server().coins("laptop"), config.startingCoins);
        EXPECT_EQ(server().coins("laptop"), neighbour.table.coins[laptop.table.seat]);
        EXPECT_EQ(server().coins("neighbour"), neighbour.table.coins[neighbour.table.seat]);
        // The identity is free again for a new connection.
        EXPECT_EQ(connect().signIn("laptop").ret(), 1u);
    }
};

TEST_F(DeadPeerTest, IsFoundOutByProbesWhenTheServerHasNothingToSay) {
    dropOffDuringAGame(false);
}

TEST_F(DeadPeerTest, IsFoundOutWhenWhatTheServerSendsGoesUnacknowledged) {
    dropOffDuringAGame(true);
}

} // namespace
