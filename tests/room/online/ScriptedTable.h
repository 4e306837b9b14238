#pragma once

#include "Messages.h"
#include "OnlineTable.h"
#include "support/ScriptedPeer.h"

// The online table with a server that says what the test wants. The local player has the server's seat 2, so
// that none of its numbers equals the table's own.
class ScriptedTable : public OnlineTable {
public:
    enum ServerSeat : unsigned { Next, Previous, Me };

    // 17 cards and the landlord's three.
    static constexpr std::string_view kCards = "2AAKQJT9866443333 K75";

    explicit ScriptedTable(support::StageOptions options = {}) : OnlineTable(options) {
        ownRecord() = messages::record(0, "我");
        peer.answer<CNotice>(SNotice());
        connect(peer.port());
    }

    static STableReply fullTable() {
        using messages::record;
        return messages::tableOf(
            {record(Me, "我"), record(Next, "下家", 2000), record(Previous, "上家", 3000)});
    }

    void open(const STableReply& reply = fullTable()) {
        peer.answer<CInRoom>(reply);
        pushTable(RoomScene::Online, kBaseCoins);
        waitForTable();
        sync();
    }

    template <class... Messages>
    void hear(const Messages&... sent) {
        (peer.send(sent), ...);
        sync();
    }

    // Deals, and lets the seat win the bidding with a call.
    void beginPlay(ServerSeat seat, std::string_view cards = kCards) {
        using namespace messages;
        hear(deal(cards, seat), bid(seat, 2 * kBaseCoins, 0), landlord(seat));
    }

    void waitForOwnTurn() {
        ASSERT_TRUE(stage.advanceUntil([this] { return player.isOwnTurn(); }, 2));
    }

    template <class Request>
    std::vector<Request> sent() {
        sync();
        return peer.received<Request>();
    }

    ScriptedPeer peer;
};
