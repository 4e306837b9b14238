/*
 * Tests how a game at the online table ends and what it does to the player's coins: by a result,
 * an escape, another player's departure, a dismissal or a silent server. The fixture opens a table
 * for each test, and beginPlay() brings it to a game with the given seat as landlord. The scripted
 * server's messages then arrive in awkward orders. Most tests finish with expectNextGame(),
 * because an ending is only right if the next game can be dealt and bid for.
 */
#include "ScriptedTable.h"
#include "lobby/missions/MissionScene.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/online/Stakes.h"
#include "room/rules/Scoring.h"

using namespace messages;
using namespace support::buttons;
using testing::ElementsAre;

namespace {

constexpr std::string_view kConfirmation = "room_quit_bg.png";

class OnlineEnding : public ScriptedTable, public testing::Test {
protected:
    OnlineEnding() { open(); }

    // Leaves through the question that the back key brings up during a game. Use it only where
    // that question is expected.
    void escape() {
        stage.pressBack();
        player.press("leave.png");
        ASSERT_TRUE(waitForLobby());
    }

    // The next game can be started, and nothing of the last one gets in its way.
    void expectNextGame() {
        // Messages sent stay counted for the whole test, so the check is for one more than before.
        const std::size_t before = sent<CInSeat>().size();
        pressWhenShown(kReady);
        EXPECT_EQ(sent<CInSeat>().size(), before + 1);
        hear(deal(kCards, Me));
        expectBidding();
    }

    void expectBidding() {
        // Gives the deal time to finish, so that the call button can be pressed.
        stage.advance(4);
        EXPECT_FALSE(player.seesResult());
        EXPECT_EQ(player.hand().size(), 17U);
        const std::size_t before = sent<CQiangdizhu>().size();
        player.press(kCall);
        EXPECT_EQ(sent<CQiangdizhu>().size(), before + 1);
    }
};

TEST(OnlineStakes, FollowFromTheOneAmount) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The amount is what a farmer wins, and what an own landlord wins: 101 costs each farmer half,
    // 50, rounded down. A landlord who loses pays twice, 200 for 100. With another seat as the
    // winning landlord, 5 takes 2 from each farmer and gives 4. An amount beyond int stops at the
    // limits of int.
    const struct {
        SeatIndex landlord;
        bool landlordWon;
        std::uint32_t amount;
        PerSeat<int> changes;
    } cases[]{{OwnSeat, true, 101, {101, -50, -50}},
              {OwnSeat, false, 100, {-200, 100, 100}},
              {NextSeat, true, 5, {-2, 4, -2}},
              {PreviousSeat, false, 100, {100, 100, -200}},
              {OwnSeat, false, 4'000'000'000, {-kMost - 1, kMost, kMost}}};
    for (const auto& game : cases) {
        ResultRows rows;
        for (const SeatIndex seat : kAllSeats)
            rows[seat] = resultRow("", seat == game.landlord, game.landlordWon);
        shareWinnings(rows, game.amount);
        for (const SeatIndex seat : kAllSeats)
            EXPECT_EQ(rows[seat].getGoldChange(), game.changes[seat]) << game.amount;
    }
    EXPECT_EQ(coinsAfterEscape(50, 10, true), 0U);
    // Doubled in 32 bits, this amount would wrap round to 0 and cost nothing. The purse must be
    // empty all the same.
    EXPECT_EQ(coinsAfterEscape(50, 0x8000'0000, true), 0U);
}

TEST_F(OnlineEnding, SeatsThatChangeBeforeThePanelDoNotSpoilTheResult) {
    beginPlay(Next);
    // All of this arrives before the panel opens. The refreshed 950 already holds the loss of 50,
    // and the next seat changes hands.
    hear(moveOf(Next, "5"), moveOf(Previous, "6"), gameOver(true, 100), refresh(record(Me, "我", 950)),
         departure(Next, "Good"), arrival(record(Next, "新人", 55)));
    stage.advance(2.5f);
    EXPECT_FALSE(player.seesResult() || player.isOwnTurn());
    waitForResult();
    // The panel names those who played, with totals after the game, and 950 shows that the loss
    // was not taken twice. The newcomer appears only at the seat.
    EXPECT_THAT(player.result().names, ElementsAre("我", "下家", "上家"));
    EXPECT_THAT(player.result().totals, ElementsAre("950", "2100", "2950"));
    EXPECT_EQ(ownRecord().ibean(), 950U);
    EXPECT_EQ(table()->seatDisplay(NextSeat)->getAlias(), "新人");
    EXPECT_EQ(table()->threeRoomLogic->otherUsers[0].ibean, 55);
    player.closeResult();
    expectNextGame();
}

TEST_F(OnlineEnding, ADealAtAnyMomentOfTheResultBooksItAndTakesOver) {
    unsigned coins = 1000;
    // Moments from the end of the game until well after it, to catch the result before, while and
    // after it is shown.
    for (const float delay : {0.0f, 0.4f, 1.5f, 3.5f}) {
        SCOPED_TRACE(delay);
        beginPlay(Next);
        hear(gameOver(false, 10));
        stage.advance(delay);
        hear(deal(kCards, Me));
        // The player is a farmer here and wins 10 each time the landlord loses: 1010, 1020 and so
        // on. The new deal must neither drop that nor book it twice.
        EXPECT_EQ(ownRecord().ibean(), coins += 10);
        expectBidding();
    }
}

TEST_F(OnlineEnding, LeavingBeforeThePanelIsFreeAndBooksTheResult) {
    beginPlay(Me);
    stage.pressBack();
    // The result takes the question off the screen, since leaving no longer costs anything.
    hear(gameOver(true, 100));
    EXPECT_FALSE(stage.findPicture(kConfirmation));
    stage.pressBack();
    ASSERT_TRUE(waitForLobby());
    // The server is told of a leave in good order, and the 100 won are booked although the panel
    // was never seen.
    EXPECT_EQ(sent<CSLeaveRoom>().at(0).other(), "Good");
    EXPECT_EQ(ownRecord().ibean(), 1100U);
}

TEST_F(OnlineEnding, TheBackgroundEndsThePanel) {
    beginPlay(Me);
    hear(gameOver(true, 100));
    waitForResult();
    table()->onDidEnterBackground();
    table()->onWillEnterForeground();
    expectNextGame();
}

TEST_F(OnlineEnding, TheResultOpensOverThePlayerCardAndTheChat) {
    for (const bool chatting : {false, true}) {
        beginPlay(Me);
        // Opens either the chat panel or the other player's card, which the result has to put
        // away.
        stage.tap(chatting ? player.button(kChat) : table()->seatDisplay(NextSeat)->getPhotoButton());
        hear(gameOver(true, 100));
        waitForResult();
        EXPECT_FALSE(stage.findPicture("room_uinfo_bg.png") || stage.findPicture("room_chat_bg2.png"));
        player.closeResult();
        expectNextGame();
    }
}

TEST_F(OnlineEnding, EscapingCostsALandlordDoubleAndNobodyIsLandlordInTheBidding) {
    beginPlay(Me);
    player.play("3333");
    hear(verdict(true));
    stage.pressBack();
    EXPECT_TRUE(stage.findLabel("对局中途离开将被扣除金币"));
    // The question covers the table, so this button must not react.
    player.press(kTrusteeship);
    EXPECT_FALSE(table()->threeRoomLogic->isTrusteeshipCard());
    player.press("continue.png");
    EXPECT_FALSE(stage.findPicture(kConfirmation));
    escape();
    // 60 coins gone for the landlord, against 30 further down.
    EXPECT_EQ(ownRecord().ibean(), 940U);
    ASSERT_EQ(sent<CSLeaveRoom>().size(), 1U);
    EXPECT_EQ(sent<CSLeaveRoom>()[0].other(), "Bad");
    EXPECT_EQ(sent<CSLeaveRoom>()[0].userradio(), 1U);

    open();
    beginPlay(Me);
    // The player was landlord in the last game, but the new deal has no landlord yet, so escaping
    // now costs the single 30.
    hear(deal(kCards, Next));
    escape();
    EXPECT_EQ(ownRecord().ibean(), 970U);
}

TEST_F(OnlineEnding, WhoeverLeavesAGameEndsIt) {
    beginPlay(Me);
    // The one who left pays 100, and the other two get a third each, rounded down to 33.
    hear(departure(Previous, "Bad", 100));
    EXPECT_THAT(player.result().changes, ElementsAre("33", "33", "-100"));
    EXPECT_EQ(ownRecord().ibean(), 1033U);
    player.closeResult();
    expectNextGame();

    // A departure in good order during the bidding clears the hand and brings no result.
    hear(departure(Next, "Good"));
    EXPECT_EQ(player.hand(), "");
    expectNextGame();

    // The deal comes right behind the departure and must take over from its result.
    hear(departure(Next, "Bad", 30), deal(kCards, Me));
    expectBidding();
}

TEST_F(OnlineEnding, ADismissalWaitsForTheResultOrNot) {
    beginPlay(Me);
    // This dismissal comes before the result, yet the player sees the result first and is sent off
    // after closing it.
    hear(dismissal(2), gameOver(false, 100));
    waitForResult();
    player.closeResult();
    confirm("由于金币不足，您已被踢出此房间！");
    ASSERT_TRUE(waitForLobby());

    open();
    beginPlay(Me);
    stage.pressBack();
    // The other kind works at once, even with the question open. The move and the second dismissal
    // behind it must do no harm.
    hear(dismissal(1), moveOf(Me, "3"), dismissal(1));
    EXPECT_TRUE(waitForLobby());
}

TEST_F(OnlineEnding, AGameThatEmptiesThePurseSendsThePlayerOff) {
    // The landlord loses twice the amount, 200 here.
    hear(refresh(record(Me, "我", 200)));
    beginPlay(Me);
    hear(gameOver(false, 100));
    waitForResult();
    confirm("您的金币已用完，无法继续进行游戏");
    EXPECT_TRUE(waitForLobby());
    EXPECT_EQ(ownRecord().ibean(), 0U);

    open();
    // The purse is empty before the game but not after it. Only the state after the result counts,
    // so the player may stay.
    hear(refresh(record(Me, "我", 0)));
    beginPlay(Me);
    hear(gameOver(true, 100));
    waitForResult();
    stage.advance(1);
    EXPECT_FALSE(stage.findLabelContaining("金币已用完"));
    EXPECT_EQ(ownRecord().ibean(), 100U);
    player.closeResult();
    expectNextGame();
}

TEST_F(OnlineEnding, AFinishedMissionIsCongratulated) {
    // A second number of 0 means not finished, and nothing is said.
    hear(mission(0, 0));
    EXPECT_FALSE(stage.findLabelContaining("恭喜"));
    // No mission has this number, so the message comes without a reward.
    hear(mission(4'000'000'000, 1));
    confirm("恭喜完成任务！");

    MissionScene::missionDataVec = {{.rewardMoney = 300}};
    hear(mission(0, 1));
    confirm("恭喜完成任务！\n获得金币300");
    // The list is static and would otherwise reach into later tests.
    MissionScene::missionDataVec.clear();
    expectNextGame();
}

// The server's machine still holds the connection open and answers the keep-alive probes, but the server has
// stopped: the player's own bid goes unanswered.
TEST_F(OnlineEnding, ATableThatHearsNothingInAGameTakesTheServerForGone) {
    constexpr float kLimit = ThreeRoomLogic::kServerSilenceSeconds;
    ZQServerProxy* proxy = ZQServerProxy::shared();
    // Before a deal, a table waits for other players as long as it takes.
    stage.advance(3 * kLimit);
    EXPECT_TRUE(proxy->isConnected());

    hear(deal(kCards, Me));
    stage.advance(kLimit - 10);
    EXPECT_EQ(sent<CQiangdizhu>().size(), 1u) << "the clock has answered for the player";
    // Any word from the server shows that it is there.
    const std::uint64_t heard = proxy->packetsReceived();
    peer.send(chat(Next, 1, "下家:快点吧"));
    ASSERT_TRUE(stage.waitUntil([&] { return proxy->packetsReceived() > heard; }));
    // Longer since the deal than the limit allows, but two seconds short of it since the chat. The
    // next four seconds cross the limit.
    stage.advance(kLimit - 2);
    EXPECT_TRUE(proxy->isConnected());
    EXPECT_FALSE(stage.findLabel("网络连接中断！"));

    ASSERT_TRUE(stage.advanceUntil([this] { return stage.findLabel("网络连接中断！"); }, 4));
    EXPECT_FALSE(proxy->isConnected());
    EXPECT_TRUE(stage.waitUntil([this] { return !peer.hasClient(); })) << "the connection is closed";
    confirm("网络连接中断！");
    EXPECT_TRUE(waitForLobby());
}

TEST_F(OnlineEnding, ATableWaitsForTheNextGameAsLongAsItTakes) {
    beginPlay(Me);
    hear(gameOver(true, 100));
    // The game is over, so silence no longer means that the server is gone, even with the result
    // still open.
    stage.advance(3 * ThreeRoomLogic::kServerSilenceSeconds);
    EXPECT_TRUE(ZQServerProxy::shared()->isConnected());
    player.closeResult();
    expectNextGame();
}

} // namespace
