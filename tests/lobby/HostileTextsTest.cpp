/*
 * Signs in to a peer whose record, notice and shop texts are all one huge malformed string, then
 * opens three panels from the hall. The answers are set before reachHall() because the sign-in
 * already needs its own.
 */
#include "LobbyFixture.h"

namespace {

using HostileTexts = LobbyFixture;

TEST_F(HostileTexts, OfAnyLengthAreDrawnAndKeepToTheirPlaces) {
    std::string text = "%s\xff";
    // Starts with 3 bytes, a printf conversion and a byte that UTF-8 never contains, and grows
    // past 15,000 in whole pieces.
    while (text.size() < 15'000)
        text += "很长的话 and more";
    UerInformation record = LobbyPeer::record(text);
    record.set_uid(text);
    SMallItems goods = LobbyPeer::goods({"2147483647"});
    goods.mutable_items(0)->set_name(text);
    goods.mutable_items(0)->set_description(text);
    peer.answer<CLoginRequest>(LobbyPeer::signInReply(1, record));
    peer.answer<GetDataForSever>(record);
    peer.answer<CNotice>(LobbyPeer::notices({text, text}));
    peer.answer<COpenMall>(goods);
    reachHall();
    roundTrip();

    for (const auto& [button, panel] : {std::pair{"hall_dock_notice.png", "hall_notice_bg.png"},
                                        {"hall_dock_userInfo.png", "hall_uinfo_bg.png"},
                                        {"hall_dock_market.png", "market_cell_bg.png"}}) {
        game.tapPicture(button);
        game.settleOn(game.sceneName());
        game.screenshot();
        const engine::Sprite* picture = game.findPicture(panel);
        ASSERT_TRUE(picture) << panel;
        // Only labels directly under the panel are measured, and only at their right edge.
        for (const engine::Label* label : game.findAll<engine::Label>())
            EXPECT_FALSE(label->parent() == picture && label->worldBox().maxX() > picture->worldBox().maxX())
                << panel;
        game.pressBack();
    }
}

} // namespace
