/*
 * Checks how calls that wait for a reply are matched with replies, timeouts and breaks of the
 * connection. ask() sends a request and notes its outcome under a label, and the peer's handlers
 * decide what comes back. Replies carry no mark of their call, so they go to the waiting calls in
 * the order in which these were made. Where a test needs the calls to be waiting already,
 * awaitSends() must come first.
 */
#include "ConnectionFixture.h"
#include "engine/scene/Director.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ProtoCall : ConnectionFixture {
    // Asks for the notices; a reply is noted as "<label> reply <its rep>".
    void ask(const std::string& label, float timeout = ZQProtoCallWithRpy::kNoTimeout) {
        ZQProtoCallWithRpy::call(
            timeout, CNotice(), MsgType::SNotice, [this, label](ZQNetError* error, MessageLite* reply) {
                // Exactly one of the two is set.
                EXPECT_NE(!error, !reply);
                if (error)
                    noting(label)(error);
                else
                    note(label + " reply " + std::to_string(static_cast<SNotice*>(reply)->rep()));
            });
    }

    // Returns once every call made so far waits for its reply.
    void awaitSends() {
        // Sends complete in order, so when this later one is done, the earlier requests have left
        // as well.
        ZQProtoCall::call(CInHall(), noting("sent"));
        EXPECT_THAT(awaitEvents(1), ElementsAre("sent ok"));
    }

    static SNotice notice(unsigned rep) {
        SNotice message;
        message.set_rep(rep);
        return message;
    }
};

TEST_F(ProtoCall, RepliesGoToTheCallsInOrderAndLeaveNothingBehind) {
    // Taken with the connection already made, so that only what the calls create can make a
    // difference.
    const std::size_t objectsBefore = stage.liveObjects();
    peer.on<CNotice>([this](const CNotice&) {
        // The request being handled is already in the list, so the first gets 1 and the second 2.
        peer.send(notice(static_cast<unsigned>(peer.received<CNotice>().size())));
    });
    ask("first", 10);
    ask("second");
    EXPECT_THAT(awaitEvents(2), ElementsAre("first reply 1", "second reply 2"));

    peer.close();
    // Goes past the first call's 10 seconds. A timer or a wait that outlived its reply would add
    // an event here or at the break.
    stage.advance(11);
    EXPECT_THAT(awaitEvents(1), ElementsAre("broken"));
    EXPECT_EQ(stage.liveObjects(), objectsBefore);
}

TEST_F(ProtoCall, TimesOutOnceAndLeavesALateReplyQueued) {
    ask("timed", 10);
    awaitSends();
    stage.advance(9.8f);
    EXPECT_THAT(events, IsEmpty());
    // 9.8 + 0.3 = 10.1 seconds, just past the limit.
    stage.advance(0.3f);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("timed 264"));
    EXPECT_EQ(lastDetail, "timeout when receiving message of type [4401]");

    // Nobody waits for this reply, so it stays in the queue and answers the next call of the same
    // type.
    peer.send(notice(7));
    ask("next");
    EXPECT_THAT(awaitEvents(1), ElementsAre("next reply 7"));
}

TEST_F(ProtoCall, ABreakEndsEveryWaitingCallAfterTheLastReply) {
    ask("a");
    ask("b", 10);
    ask("c");
    awaitSends();
    // One reply for three calls: the oldest gets it, the others end with the break's code, and the
    // observer hears of it last.
    peer.send(notice(3));
    peer.close();
    EXPECT_THAT(awaitEvents(4), ElementsAre("a reply 3", "b 261", "c 261", "broken"));
    // Passes the 10 seconds of "b", which must not be told a second time.
    stage.advance(11);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ProtoCall, ABreakReachesCallsThatHaveNotRegisteredYet) {
    peer.on<CInHall>([this](const CInHall&) {
        // The one reply and the break come before a frame has run, so they meet calls whose sends
        // are not yet reported as done.
        peer.send(notice(2));
        peer.close();
    });
    ask("answered");
    ask("unanswered");
    ZQProtoCall::call(CInHall());
    while (proxy->isConnected()) // with no frame, so the sends' completions are still queued
        std::this_thread::yield();
    EXPECT_THAT(awaitEvents(3), ElementsAre("answered reply 2", "unanswered 261", "broken"));
}

TEST_F(ProtoCall, WithoutAConnectionOnlyTheOneWayCallFailsAtOnce) {
    proxy->disconnect();
    ask("waiting");
    ZQProtoCall::call(CLogout(), noting("one way"));
    // No frame has run yet, so the one-way call failed inside call() itself. The event is not
    // taken here, which is why it appears again in the next line.
    EXPECT_THAT(events, ElementsAre("one way 257"));
    EXPECT_THAT(awaitEvents(2), ElementsAre("one way 257", "waiting 257"));
}

TEST_F(ProtoCall, TheEndOfARunClosesTheConnectionAndFreesTheWaitingCalls) {
    auto captured = std::make_shared<int>();
    // Neither callback may run, but both must be destroyed. Their copies of the pointer show that:
    // only the test's own remains.
    for (const float timeout : {0.0f, 10.0f})
        ZQProtoCallWithRpy::call(timeout, CNotice(), MsgType::SNotice,
                                 [captured](auto...) { ADD_FAILURE(); });
    awaitSends();
    engine::Director::shared().reset();
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_TRUE(stage.waitUntil([&] { return !peer.hasClient(); }));
    // Asked for anew, since the fixture's pointer dates from before the reset.
    EXPECT_FALSE(ZQServerProxy::shared()->isConnected());
}

} // namespace
