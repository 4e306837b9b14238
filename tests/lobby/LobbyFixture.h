#pragma once

#include "engine/scene/Director.h"
#include "lobby/shared/ProgressScene.h"
#include "server/ZQProtoCall.h"
#include "support/LobbyGame.h"
#include "support/LobbyPeer.h"

#include <gmock/gmock.h>

using support::LobbyPeer;

// The whole application and a peer for it to sign in to.
class LobbyFixture : public testing::Test {
protected:
    explicit LobbyFixture(support::StageOptions options = {}) : game(options) {}

    void reachHall() { game.reachHall(peer.port()); }

    // A request that the lobby never makes. Once it is answered, the peer has had every earlier request, and
    // the game everything that the peer had sent.
    void roundTrip() {
        peer.answer<CMallBuy>(SMallBuy{});
        const auto answered = std::make_shared<bool>();
        ZQProtoCallWithRpy::call(0, CMallBuy{}, MsgType::SMallBuy, [answered](auto...) { *answered = true; });
        ASSERT_TRUE(game.waitUntil([&] { return *answered; }));
    }

    template <class Request>
    std::vector<Request> requests() {
        roundTrip();
        return peer.received<Request>();
    }

    bool shows(std::string_view text) const { return game.findLabel(text) != nullptr; }
    bool roomsAreShown() const { return game.findPicture("room_level1.png") != nullptr; }
    bool hasQuit() const { return engine::Director::shared().hasEnded(); }
    std::vector<std::string> takeHostCalls() { return std::exchange(game.host().calls, {}); }

    LobbyPeer peer;
    support::LobbyGame game;
};
