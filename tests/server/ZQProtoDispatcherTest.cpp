/*
 * Puts messages straight into the pool, without a socket, and checks which receivers the
 * dispatcher offers them to in a frame. Two receivers write their letter and the chat text into
 * one shared string, so "b1a2" shows who got what and in which order. The reaction of a receiver
 * decides whether a message is consumed or stays for later. One-shot receivers are served before
 * the standing ones.
 */
#include "server/ZQProtoDispatcher.h"

#include "server/MsgType.pb.h"
#include "server/ZQProtoPool.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

struct ProtoDispatcher : testing::Test {
    // Notes its letter and the text of each chat message that it is offered.
    struct Receiver final : ZQProtoMsgDelegate {
        Receiver(char letter, std::string& heard) : letter(letter), heard(heard) {}
        bool onReceivedMessage(ZQProtoDispatcher*, int type, MessageLite* message) override {
            heard += letter + (type == MsgType::CSChat ? static_cast<CSChat*>(message)->message() : "");
            return reaction();
        }

        // The letter comes first in each note, and a message of another type leaves the letter
        // alone.
        char letter;
        std::string& heard;
        std::function<bool()> reaction = [] { return true; };
    };

    ProtoDispatcher() { dispatcher->startDispatch(); }

    static void arrive(const MessageLite& message) { ZQProtoPool::shared()->pushMessage(&message); }
    static void arriveChat(const std::string& text) {
        CSChat chat;
        chat.set_message(text);
        arrive(chat);
    }

    std::string nextFrame() {
        stage.step();
        // Empties the string as well, so each frame is judged by itself.
        return std::exchange(heard, {});
    }

    support::Stage stage;
    ZQProtoDispatcher* dispatcher = ZQProtoDispatcher::shared();
    std::string heard;
    Receiver a{'a', heard}, b{'b', heard};
};

TEST_F(ProtoDispatcher, OneShotReceiversComeFirstAndGoOnceTheyConsume) {
    dispatcher->addDelegate(&a, MsgType::CSChat);
    dispatcher->addInstantDelegate(&b, MsgType::CSChat);
    dispatcher->removeDelegate(&b); // standing registrations only
    // Nobody consumes the message, so it is offered to both and stays queued, and the one-shot
    // registration stays too.
    a.reaction = b.reaction = [] { return false; };
    arriveChat("1");
    EXPECT_EQ(nextFrame(), "b1a1");

    a.reaction = b.reaction = [] { return true; };
    arriveChat("2");
    arriveChat("3");
    // Now b consumes the waiting "1", so a never gets it again, and b's registration ends. "2" and
    // "3" are left to a.
    EXPECT_EQ(nextFrame(), "b1a2a3");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(ProtoDispatcher, ADestroyedReceiverIsOfferedNothing) {
    auto gone = std::make_unique<Receiver>('g', heard);
    // Registered twice and once more as one-shot. Destruction must undo all three, or the
    // dispatcher would call a dead object.
    dispatcher->addDelegate(gone.get(), MsgType::CSChat);
    dispatcher->addDelegate(gone.get(), MsgType::CSChat);
    dispatcher->addInstantDelegate(gone.get(), MsgType::CSChat);
    dispatcher->addDelegate(&a, MsgType::CSChat);
    gone.reset();
    arriveChat("1");
    EXPECT_EQ(nextFrame(), "a1");
}

TEST_F(ProtoDispatcher, AFloodLosesItsOldestMessagesButNoReply) {
    arrive(SNotice());
    arriveChat("oldest");
    std::string expected = "b";
    // Together with "oldest" this is one chat message more than may wait, so exactly that one is
    // dropped. The notice is older still, but it is a reply and must stay.
    for (std::size_t i = 0; i < ZQProtoDispatcher::kMaxUnconsumedOfType; ++i) {
        arriveChat(std::to_string(i));
        expected += 'a' + std::to_string(i);
    }
    // Two frames without a receiver: the messages must wait and not be lost.
    stage.step(2);
    dispatcher->addDelegate(&a, MsgType::CSChat);
    dispatcher->addInstantDelegate(&b, MsgType::SNotice);
    EXPECT_EQ(nextFrame(), expected);
}

TEST_F(ProtoDispatcher, DiscardsLeftOversUpToTheMessageBeingHandled) {
    static constexpr int kPushes[] = {MsgType::CSChat};
    arriveChat("old");
    arrive(STableReply());
    // Only the listed types go. The table reply beside them stays and reaches b.
    dispatcher->discardMessages(kPushes);
    dispatcher->addDelegate(&a, MsgType::CSChat);
    dispatcher->addInstantDelegate(&b, MsgType::STableReply);
    EXPECT_EQ(nextFrame(), "b");

    // Discards from inside the handling of a reply. "before" arrived ahead of the reply and goes,
    // while "after" came behind it and must still reach a.
    b.reaction = [&] {
        dispatcher->discardMessages(kPushes);
        return true;
    };
    dispatcher->addInstantDelegate(&b, MsgType::STableReply);
    arriveChat("before");
    arrive(STableReply());
    arriveChat("after");
    EXPECT_EQ(nextFrame(), "baafter");
}

} // namespace
