#pragma once

#include "common/UserData.h"
#include "room/Requests.h"
#include "room/online/ThreeRoomLogic.h"
#include "server/ZQProtoCall.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

// The online table on a real connection.
class OnlineTable : public support::TableFixture {
public:
    static constexpr int kBaseCoins = 20;

    explicit OnlineTable(support::StageOptions options = {}) : TableFixture(options) { patience = 5; }

    void connect(std::uint16_t port, const char* address = "127.0.0.1") {
        ZQProtoDispatcher::shared()->startDispatch();
        ZQErrorDispatcher::shared()->startDispatch();
        ZQServerProxy::shared()->connect(address, port, [](ZQNetError* error) { EXPECT_FALSE(error); });
        ASSERT_TRUE(stage.waitUntil([] { return ZQServerProxy::shared()->isConnected(); }));
    }

    template <class Reply>
    Reply ask(const MessageLite& request, int replyType) {
        const auto answer = std::make_shared<std::optional<Reply>>();
        ZQProtoCallWithRpy::call(0, request, replyType, [answer](ZQNetError*, MessageLite* reply) {
            *answer = reply ? static_cast<Reply&>(*reply) : Reply();
        });
        EXPECT_TRUE(stage.waitUntil([&] { return answer->has_value(); }));
        return answer->value_or(Reply());
    }

    // A round trip, after which both ends have handled all that the other sent before. No game time passes.
    void sync() { ask<SNotice>(signedRequest<CNotice>(), MsgType::SNotice); }

    // Answers the dialog that shows this text.
    void confirm(std::string_view text) {
        ASSERT_TRUE(stage.advanceUntil([&] { return stage.findLabel(text); }, 5)) << text;
        stage.advance(0.2f);
        player.press("market_btn_buy.png");
    }

    // How many messages the gate has turned down since the last call.
    std::ptrdiff_t takeIgnoredCount() {
        return std::ranges::count_if(stage.takeLog(), [](const support::LogLine& line) {
            return line.text.starts_with("the table ignores");
        });
    }

    static UerInformation& ownRecord() { return *UserData::datashared()->getInformation(); }
};
