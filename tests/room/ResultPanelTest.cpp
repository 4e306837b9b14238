/*
 * Tests the result panels of an online table, from the sums they show to what closing them does.
 * Rows and game data are handed over through static setters on ResultPanel, so they have to be set
 * before the table opens a panel and can outlast it. The player helper then reads the panel and
 * closes it. The settlement panel also writes the new totals back to the user's data and to the
 * table's logic.
 */
#include "online/OnlineTable.h"

#include "common/UserData.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/ZQSceneManager.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/ResultPanels.h"
#include "room/online/ThreeRoomLogic.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// An online table that its server never answers, on which the test opens the panels.
class ResultPanels : public OnlineTable, public testing::Test {
protected:
    ResultPanels() {
        connect(peer.port());
        pushTable(RoomScene::Online, 50, 0.05f);
        waitForTable();
        ResultRows rows{resultRow("甲", false, false, 1000), resultRow("乙", true, false, 150),
                        resultRow("丙", false, false, 7)};
        // The second player is the landlord and loses 202; the two others win 101 each.
        for (RoomSettleData& row : rows)
            row.setGoldChange(row.UserIsWin() ? 101 : -202);
        ResultPanel::setUserData(rows);
        ResultPanel::setThisGameData(2, 3, 50);
    }

    std::vector<std::string> factors() const {
        const auto result = player.result();
        return {result.base, result.multiplier, result.spring, result.doublings, result.commission};
    }

    ScriptedPeer peer;
    // Initialised before the constructor body runs, and so counted before the table adds its own
    // touch receivers.
    const std::size_t lobbyReceivers = engine::TouchDispatcher::shared().receiverCount();
};

TEST_F(ResultPanels, SettlementTakesTheCommissionAndBooksTheTotals) {
    ResultPanel::setIsSpring(true);
    ResultPanel::setIsPrimerTime(true);
    table()->addSettlemenLayer();

    // The values fit 2 * 2^3 * 2 = 32 for three doublings and the spring, and a commission of 5
    // percent on 101, 5.05, rounded up to 6.
    EXPECT_THAT(factors(), ElementsAre("50", "x32", "x2", "x3", "6"));
    const auto result = player.result();
    EXPECT_FALSE(result.landlordWon);
    EXPECT_THAT(result.names, ElementsAre("甲", "乙", "丙"));
    EXPECT_THAT(result.changes, ElementsAre("95", "-202", "95"));
    // Winners get 101 - 6 = 95, hence 1095 and 102. The loser would end at 150 - 202 = -52 and is
    // shown with 0.
    EXPECT_THAT(result.totals, ElementsAre("1095", "0", "102"));
    EXPECT_EQ(UserData::datashared()->getInformation()->ibean(), 1095U);
    EXPECT_EQ(table()->threeRoomLogic->otherUsers[1].ibean, 102);

    // The panel alone gets the touch, even over a button.
    player.press(support::buttons::kTrusteeship);
    EXPECT_FALSE(player.seesResult());
    EXPECT_FALSE(table()->threeRoomLogic->isTrusteeshipCard());
}

TEST_F(ResultPanels, EscapeChargesNoCommissionAndShowsNothingOfAnEarlierGame) {
    ResultPanel::setIsSpring(true);
    ResultPanel::setIsPrimerTime(true);
    table()->addSettlemenLayer();
    player.closeResult();

    ResultRows rows{resultRow("甲", false, false, 10)};
    rows[OwnSeat].setGoldChange(33);
    ResultPanel::setUserData(rows);
    ResultPanel::setThisGameData(2, 0, 50);
    table()->addRunAwaySetLayer();
    // The spring and the doublings of the settled game are gone, and without a commission the full
    // 33 is added: 10 + 33 = 43.
    EXPECT_THAT(factors(), ElementsAre("50", "x2", "", "", ""));
    EXPECT_EQ(player.result().totals[OwnSeat], "43");

    // Going to the background with the panel open must not keep it from closing or leave the
    // buttons blocked.
    ZQSceneManager::shared()->notifyDidEnterBackground();
    player.closeResult();
    EXPECT_FALSE(player.seesResult());
    player.press(support::buttons::kTrusteeship);
    EXPECT_TRUE(table()->threeRoomLogic->isTrusteeshipCard());
}

TEST_F(ResultPanels, APlayerWhoWasPutOutIsToldAfterTheResultAndLeaves) {
    table()->threeRoomLogic->kicked = true;
    table()->addSettlemenLayer();
    player.closeResult();
    // The notice appears only after the panel has closed, and confirming it leads back to the
    // lobby.
    stage.advance(0.2f);
    EXPECT_TRUE(stage.findLabel("由于金币不足，您已被踢出此房间！"));
    stage.tap(stage.find<engine::MenuItem>());
    EXPECT_TRUE(waitForLobby());
}

TEST_F(ResultPanels, LeavingUnderAnOpenPanelLeavesNoBlockerBehind) {
    table()->threeRoomLogic->kicked = true;
    table()->addSettlemenLayer();
    // The finger is still down on the panel when the back key leaves the table, and it lifts only
    // afterwards. The receiver count must then match the one taken before the table opened.
    stage.press({400, 240});
    stage.pressBack();
    stage.lift({400, 240});
    ASSERT_TRUE(waitForLobby());
    EXPECT_EQ(engine::TouchDispatcher::shared().receiverCount(), lobbyReceivers);
}

} // namespace
