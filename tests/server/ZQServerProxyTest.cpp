/*
 * Drives the proxy through a real local socket: cut and damaged packets, a full send buffer,
 * failed and competing connections, and breaks at awkward moments. The peer decides what arrives,
 * and the fixture's event list shows what the engine's thread was told. Results are queued and
 * delivered in frames, so the tests distinguish what holds right after a call from what holds
 * after awaitEvents(). A test that breaks the connection and goes on must call connect() again.
 */
#include "ConnectionFixture.h"
#include "engine/scene/Director.h"

#include <google/protobuf/stubs/logging.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct ServerProxy : ConnectionFixture {
    void send(const MessageLite& message, const std::string& label = "send") {
        proxy->sendMessage(&message, noting(label));
    }
};

TEST_F(ServerProxy, JoinsPacketsCutAtEveryByte) {
    const std::string packets = packetOf(chat("one")) + packetOf(chat("two"));
    // Both packets have the same size, so half of the total is one packet, and the cut passes
    // through each place inside the first.
    for (std::size_t cut = 1; cut < packets.size() / 2; ++cut) {
        // The marker's arrival shows that the bytes before the cut have been read.
        peer.sendBytes(packetOf(chat("marker")) + packets.substr(0, cut));
        ASSERT_THAT(awaitEvents(1), ElementsAre("marker"));
        peer.sendBytes(packets.substr(cut));
        ASSERT_THAT(awaitEvents(2), ElementsAre("one", "two"));
    }
    // Long enough to arrive in several reads, yet within the 65535 bytes that a packet's length
    // can state.
    const std::string longerThanOneRead(60000, 'x');
    peer.send(chat(longerThanOneRead));
    EXPECT_THAT(awaitEvents(1), ElementsAre(longerThanOneRead));
}

TEST_F(ServerProxy, DeliversTheWholePacketsBeforeReportingABreak) {
    const std::string last = packetOf(chat("last"));
    // How the stream ends after a whole packet: closed, closed inside a second packet, reset, or
    // with a bad length. In the last case the peer does nothing, so the proxy must break off
    // itself. The length there is 0x000B = 11, while an empty packet already takes 12.
    const struct {
        std::string tail;
        void (ScriptedPeer::*end)();
        const char* logged;
    } breaks[] = {
        {"", &ScriptedPeer::close, "connection to server has reset"},
        {last.substr(0, 15), &ScriptedPeer::close, "connection to server has reset"},
        {"", &ScriptedPeer::reset, "recv data failed"},
        {"BF\x00\x0B"s + last, nullptr, "packet length below 12"},
    };
    for (const auto& [tail, end, logged] : breaks) {
        peer.sendBytes(last + tail);
        if (end)
            (peer.*end)();
        // The whole packet comes first, even if the break was seen in the same read. The
        // unfinished one is dropped without an event.
        EXPECT_THAT(awaitEvents(2), ElementsAre("last", "broken"));
        EXPECT_THAT(stage.takeLog(),
                    testing::Contains(testing::Field(&support::LogLine::text, HasSubstr(logged))));
        EXPECT_EQ(proxy->getIP(), "");
        // The next case needs a live connection again.
        connect();
    }
}

// Only the length and the type of a packet are read, so a server may fill the other bytes as it likes.
TEST_F(ServerProxy, ReadsPacketsWhateverTheirMagicReservedBytesAndTrailer) {
    const auto refilled = [](const std::string& text, std::string_view magic, std::string_view reserved,
                             std::string_view trailer) {
        std::string packet = packetOf(chat(text));
        // A packet is 2 bytes of magic, 2 of length, 2 of type, 4 reserved, the body and 2 of
        // trailer. Each replacement is as long as what it replaces, so the length stays right.
        packet.replace(0, 2, magic).replace(6, 4, reserved).replace(packet.size() - 2, 2, trailer);
        return packet;
    };
    // Compared as a difference, because the counter need not start at zero: 4 refilled packets and
    // the plain one make 5.
    const std::uint64_t before = proxy->packetsReceived();
    peer.sendBytes(refilled("magic", "XY", "\0\0\0\0"s, "IT") + refilled("reserved", "BF", "junk", "IT") +
                   refilled("trailer", "BF", "\0\0\0\0"s, "\0\0"s) +
                   refilled("all", "\0\0"s, "\xFF\xFF\xFF\xFF", "??"));
    EXPECT_THAT(awaitEvents(4), ElementsAre("magic", "reserved", "trailer", "all"));
    peer.send(chat("after"));
    EXPECT_THAT(awaitEvents(1), ElementsAre("after"));
    EXPECT_TRUE(proxy->isConnected());
    EXPECT_EQ(proxy->packetsReceived() - before, 5u);
}

TEST_F(ServerProxy, DropsAPacketThatYieldsNoMessageWithOneLineAndReadsOn) {
    std::vector<std::string> protobufLines;
    // The log handler is a plain function pointer and its lambda can capture nothing, so it
    // reaches the list through this static.
    static std::vector<std::string>* protobufLog;
    protobufLog = &protobufLines;
    const auto usualHandler =
        google::protobuf::SetLogHandler([](google::protobuf::LogLevel, const char*, int,
                                           const std::string& text) { protobufLog->push_back(text); });
    // The framing of these is right and only the content fails: 0x000D = 13 bytes, for instance,
    // is the 12 of the frame and a body of 1. So the connection must survive them.
    const struct {
        std::string packet;
        const char* logged;
    } undecodable[] = {
        {"BF\x00\x0C\x11\x2A\0\0\0\0IT"s, "type 0x112A with a body of 0 bytes"},     // no class has the type
        {"BF\x00\x0D\x00\x20\0\0\0\0\x08IT"s, "type 0x0020 with a body of 1 bytes"}, // a number cut short
        {"BF\x00\x0E\x00\x20\0\0\0\0\x0A\x05IT"s, "type 0x0020 with a body of 2 bytes"}, // a text cut short
        {"BF\x00\x0C\x11\x34\0\0\0\0IT"s, "type 0x1134 with a body of 0 bytes"}, // a required field unset
        {"BF\x00\x0E\x00\x20\0\0\0\0\x0F\x00IT"s, "type 0x0020 with a body of 2 bytes"}, // no such wire type
    };
    for (const auto& [packet, logged] : undecodable) {
        SCOPED_TRACE(logged);
        // Sent in one piece with a good packet, whose arrival shows that the reader skipped
        // exactly the bad one.
        peer.sendBytes(packet + packetOf(chat("next")));
        EXPECT_THAT(awaitEvents(1), ElementsAre("next"));
        // The socket's lock, when the read thread and the engine's meet at it, leaves two lines of its own.
        auto log = stage.takeLog();
        std::erase_if(log, [](const support::LogLine& line) {
            return line.text.starts_with("locked before unlock") ||
                   line.text.starts_with("unlocked before lock");
        });
        // Exactly one line for each packet, so that a server sending many of them does not
        // multiply the log.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].tag, "ZQLog");
        EXPECT_THAT(log[0].text, HasSubstr("dropped a packet of " + std::string(logged)));
        EXPECT_TRUE(proxy->isConnected());
    }
    // The list dies with this test, so the handler that writes to it must not stay installed.
    google::protobuf::SetLogHandler(usualHandler);
    // The library's own complaints must not appear beside the proxy's line.
    EXPECT_THAT(protobufLines, IsEmpty());
}

TEST_F(ServerProxy, SendsWholePacketsInOrderThroughAFullSocket) {
    constexpr unsigned kCount = 300;
    CSChat message = chat(std::string(60000, 'x'));
    Events expected;
    // 300 messages of 60000 bytes are 18 MB. With the peer not reading, the socket fills and
    // packets must wait or go out in parts.
    peer.pauseReading(true);
    for (unsigned i = 0; i < kCount; ++i) {
        message.set_bid(i);
        send(message, std::to_string(i));
        expected.push_back(std::to_string(i) + " ok");
    }
    peer.pauseReading(false);
    EXPECT_EQ(awaitEvents(kCount), expected);

    // A completed send only says that the bytes have left. The logout travels last, so once it has
    // come, the chats before it must be there too.
    send(CLogout());
    ASSERT_TRUE(stage.waitUntil([&] { return !peer.received<CLogout>().empty(); }));
    const auto received = peer.received<CSChat>();
    ASSERT_EQ(received.size(), kCount);
    // The numbers show that no packet was lost, doubled or overtaken.
    for (unsigned i = 0; i < kCount; ++i)
        EXPECT_EQ(received[i].bid(), i);
}

TEST_F(ServerProxy, ReportsSendsThatCannotLeaveAndOnlyAfterReturning) {
    // The text alone is longer than the 16-bit length field can state, so the packet cannot be
    // built. The second message fails in its serialization, and the detail below is from that one.
    send(chat(std::string(70000, 'x')));
    send(GetDataForSQL());
    EXPECT_THAT(awaitEvents(2), ElementsAre("send 265", "send 265"));
    EXPECT_EQ(lastDetail, "protocol:GetDataForSQL serialize failed!");

    proxy->disconnect();
    send(CLogout());
    // The failure is known at once, but the completion must not run inside sendMessage(), where
    // the caller may not be ready for it. It comes with a later frame.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(awaitEvents(1), ElementsAre("send 257"));
}

TEST_F(ServerProxy, CompletesEverySendOnceAcrossDisconnections) {
    const CSChat large = chat(std::string(60000, 'x'));
    for (int round = 0; round < 20; ++round) {
        // Rounds 0 and 10. There the peer does not read, and 400 messages of 60000 bytes are 24
        // MB, so the last ones are surely still waiting at the disconnection.
        const bool blocked = round % 10 == 0;
        const std::size_t count = blocked ? 400 : 20;
        peer.pauseReading(blocked);
        for (std::size_t i = 0; i < count; ++i)
            send(large);
        proxy->disconnect();
        const Events results = awaitEvents(count);
        // In the other rounds some sends may have left before the disconnection and some not, so
        // only their number is certain: one result for each send.
        EXPECT_EQ(results.size(), count);
        EXPECT_TRUE(!blocked || results.back() == "send 261");
        connect();
    }
}

TEST_F(ServerProxy, ReportsConnectionsThatCannotBeMade) {
    // Nobody accepts on the port now, so the attempt is refused, and the detail must name the
    // address and port.
    peer.setListening(false);
    proxy->connect(ScriptedPeer::kAddress, peer.port(), noting("connect"));
    EXPECT_THAT(awaitEvents(1), ElementsAre("connect 259"));
    EXPECT_EQ(lastDetail, "connect to ip:127.0.0.1 port:" + std::to_string(peer.port()) + ".");

    peer.setListening(true);
    // This text is no address and the domain below is empty. Each has a code of its own, unlike
    // the refused connection.
    proxy->connect("no address", peer.port(), noting("connect"));
    EXPECT_THAT(awaitEvents(1), ElementsAre("connect 255"));
    proxy->connectWithDomain("", peer.port(), noting("connect"));
    EXPECT_THAT(awaitEvents(1), ElementsAre("connect 267"));
    // The fixture's first connection is not kept when a later attempt fails.
    EXPECT_FALSE(proxy->isConnected());
}

TEST_F(ServerProxy, TheLatestAttemptWins) {
    ScriptedPeer other;
    proxy->connect(ScriptedPeer::kAddress, other.port(), noting("first"));
    // Started before a frame could report the first. That one is cancelled with a code instead of
    // being left without an answer, and the order of the two reports is left open.
    proxy->connect(ScriptedPeer::kAddress, peer.port(), noting("second"));
    EXPECT_THAT(awaitEvents(2), testing::UnorderedElementsAre("first 261", "second ok"));

    // Replaces a live connection without a "broken" event, and getIP() gives the resolved address,
    // not the name.
    proxy->connectWithDomain("localhost", other.port(), noting("by name"));
    EXPECT_THAT(awaitEvents(1), ElementsAre("by name ok"));
    EXPECT_EQ(proxy->getIP(), "127.0.0.1");
    EXPECT_EQ(proxy->getPort(), other.port());
}

TEST_F(ServerProxy, TellsABreakThatFoundNoObserverToTheNextOneUnlessItConnectsFirst) {
    // The calls that wait for a reply hear of the break as the observer's notice is sent.
    struct Listener final : ZQErrorDelegate {
        bool onErrorOccur(ZQErrorDispatcher*, ZQError*) override {
            heard = true;
            return false;
        }
        bool heard = false;
    } calls;
    ZQErrorDispatcher::shared()->addDelegate(&calls, ZQNetError::kDomain);
    // Breaks the connection while no observer is set, and returns only after the break has been
    // reported, so that the report is surely missed.
    const auto breakUnheard = [&] {
        proxy->setDelegate(nullptr);
        calls.heard = false;
        peer.close();
        ASSERT_TRUE(stage.waitUntil([&] { return calls.heard; }));
        stage.step(3);
    };
    breakUnheard();
    proxy->setDelegate(this);
    // Setting the observer only schedules the news. It must not be called from inside
    // setDelegate().
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(awaitEvents(1), ElementsAre("broken"));
    // The break has been told once, so setting the observer again brings nothing.
    proxy->setDelegate(this);
    stage.step(3);
    EXPECT_THAT(events, IsEmpty());

    connect();
    breakUnheard();
    // A new connection makes the untold break out of date, and telling it now would make the
    // observer give up a working connection.
    connect();
    proxy->setDelegate(this);
    stage.step(3);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ServerProxy, ABreakIsNotToldOfAConnectionMadeBeforeItsReport) {
    peer.close();
    // The receive thread sees the break, and no frame passes to report it before the next connection.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Runs no frame on purpose, since a frame would deliver the report that this test needs to be
    // still pending. The time limit keeps a failure from hanging the run.
    while (proxy->isConnected() && std::chrono::steady_clock::now() < patience)
        std::this_thread::yield();
    ASSERT_FALSE(proxy->isConnected());
    connect();
    // Enough frames for the old report to come through. It must be dropped, as the connection it
    // speaks of has been replaced.
    stage.step(5);
    EXPECT_TRUE(proxy->isConnected());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ServerProxy, ADestroyedObserverIsNotTold) {
    struct Observer final : ZQServerProxyDelegate {
        void onConnectionBroken(ZQServerProxy*) override {}
    };
    // The temporary owner destroys the observer at the end of this statement, so the proxy must
    // have forgotten it by the next one.
    proxy->setDelegate(std::make_unique<Observer>().get());
    EXPECT_EQ(proxy->getDelegate(), nullptr);
}

[[noreturn]] void exitWhileReceiving() {
    // Never deleted, so the peer's end stays open while the process exits.
    static auto* const peer = new ScriptedPeer;
    ZQServerProxy::shared()->connect(ScriptedPeer::kAddress, peer->port(), {});
    while (!ZQServerProxy::shared()->isConnected())
        engine::Director::shared().advance(0);
    // Many messages at once, so that the receive thread is likely to be at work when exit()
    // destroys the static objects.
    for (int i = 0; i < 1000; ++i)
        peer->send(SGameOver());
    std::exit(0);
}

TEST(ServerProxyDeathTest, TheProcessExitsCleanlyWithAConnectionOpen) {
    // In this style the child process starts the test program afresh and does not merely fork,
    // which matters because threads do not survive a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileReceiving(), testing::ExitedWithCode(0), "");
}

} // namespace
