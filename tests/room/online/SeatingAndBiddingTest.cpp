/*
 * Plays the server to an online table and checks what the player then sees, hears and sends, from
 * taking a seat to the end of the bidding. Seating tests open the table with a reply of their own,
 * while bidding tests start with three players seated. Messages go in through hear(), which syncs,
 * so the expectations after it see their effect. Requests come back through sent(), which gives
 * the whole history of the test, so indices and expected lists grow as a test goes on. The clock
 * and the level names are tested without a server.
 */
#include "ScriptedTable.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/online/TimeOutInGame.h"

using namespace messages;
using namespace support::buttons;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

class OnlineSeating : public ScriptedTable, public testing::Test {
protected:
    std::size_t readyMarks() const { return stage.findPictures("prepare_user.png").size(); }
    // A display that is off the stage gives "", so an expected "" means that nobody sits there.
    std::string nameAt(SeatIndex seat) const {
        const RoomPlayerHUD* display = table()->seatDisplay(seat);
        return display->isOnStage() ? display->getAlias() : "";
    }
};

class OnlineBidding : public ScriptedTable, public testing::Test {
protected:
    OnlineBidding() { open(); }

    // Oldest first, over the whole test: true for a call or a grab, false for a refusal.
    std::vector<bool> answers() {
        std::vector<bool> all;
        for (const CQiangdizhu& answer : sent<CQiangdizhu>())
            all.push_back(answer.isqdz());
        return all;
    }
};

TEST(TurnClock, CountsDownUnseenAndCallsOnceASecondAfterZero) {
    support::Stage stage;
    TimeOutInGame* clock = stage.show(TimeOutInGame::create(10, false));
    int calls = 0;
    clock->setClockDelegate([&] { ++calls; });
    clock->startTime();
    // A new begin time leaves the running countdown alone: after 1.5 seconds the clock shows 09,
    // counted from 10. The 30 holds from the next startTime(), which gives 29 further down.
    clock->setNewBeginTime(30);
    stage.advance(1.5f);
    EXPECT_THAT(stage.texts(), ElementsAre("09"));

    clock->setVisible(false);
    // 1.5 + 9 = 10.5 seconds have passed, so the clock is past zero but not yet by a second. The
    // next 5 seconds bring the one call and must not bring a second.
    stage.advance(9);
    EXPECT_EQ(calls, 0);
    stage.advance(5);
    EXPECT_EQ(calls, 1);

    clock->setVisible(true);
    clock->startTime();
    stage.advance(1.5f);
    EXPECT_THAT(stage.texts(), ElementsAre("29"));
    // Stopping sets the display to 00 and cancels the call, or the 40 seconds would raise the
    // count to 2.
    clock->stopTime();
    stage.advance(40);
    EXPECT_THAT(stage.texts(), ElementsAre("00"));
    EXPECT_EQ(calls, 1);
}

TEST(LevelName, IsTheHighestThatTheScoreReaches) {
    EXPECT_EQ(ThreeRoomLogic::getLevelName(0), "斗地主新手");
    // 16 and 17 lie on either side of the first step, so a limit that is off by one fails here.
    EXPECT_EQ(ThreeRoomLogic::getLevelName(16), "斗地主新手");
    EXPECT_EQ(ThreeRoomLogic::getLevelName(17), "斗地主爱好者");
    EXPECT_EQ(ThreeRoomLogic::getLevelName(223458), "斗地主传奇");
}

TEST_F(OnlineSeating, PlayersComeGetReadyAndGo) {
    // This player was ready before the local one came, so the mark must come from the table reply
    // alone.
    UerInformation waiting = record(Previous, "上家", 3000);
    waiting.set_bset(true);
    open(tableOf({record(Me, "我", 777), waiting}));
    EXPECT_EQ(nameAt(NextSeat), "");
    EXPECT_EQ(nameAt(PreviousSeat), "上家");
    EXPECT_TRUE(stage.findLabel("777"));
    EXPECT_EQ(readyMarks(), 1U);

    player.press(kReady);
    ASSERT_EQ(sent<CInSeat>().size(), 1U);
    EXPECT_TRUE(sent<CInSeat>()[0].isseat());
    EXPECT_EQ(sent<CInSeat>()[0].bid(), signInId());
    // The own mark is added and the previous player's is taken away, so one remains. The newcomer
    // has no mark yet, and his empty name is replaced by a general one.
    hear(readiness(Me), arrival(record(Next, "")), readiness(Previous, false));
    EXPECT_EQ(nameAt(NextSeat), "牌友");
    EXPECT_EQ(readyMarks(), 1U);

    hear(refresh(record(Previous, "上家", 4321)));
    stage.tap(table()->seatDisplay(PreviousSeat)->getPhotoButton());
    EXPECT_TRUE(stage.findLabel("初出茅庐"));
    // Once the photo is tapped, the refreshed number must stand in two places, so a panel that
    // still had the old 3000 would fail.
    EXPECT_EQ(std::ranges::count(stage.texts(), "4321"), 2);

    // He gets his mark back just before he goes. It must leave with him, so that only the local
    // player's own is counted, and his name must vanish from the opened panel too.
    hear(readiness(Previous), departure(Previous, "Good"));
    EXPECT_EQ(nameAt(PreviousSeat), "");
    EXPECT_FALSE(stage.findLabel("上家"));
    EXPECT_EQ(readyMarks(), 1U);
}

TEST_F(OnlineSeating, HandlesOnlyWhatFollowsItsOwnReply) {
    // The first table is left before its reply comes.
    pushTable(RoomScene::Online, kBaseCoins);
    waitForTable();
    stage.pressBack();
    ASSERT_TRUE(waitForLobby());
    EXPECT_EQ(sent<CSLeaveRoom>().at(0).other(), "Good");

    // The second request is answered with both replies in a row: first the one for the table
    // already left, with its deal, chat and dismissal, then the new table's own. Taking the first
    // for its own would show the old name, hand or chat, or let the dismissal end the new table.
    peer.on<CInRoom>([this](const CInRoom&) {
        peer.send(tableOf({record(0, "我"), record(1, "旧桌")}));
        peer.send(deal(kCards, 0));
        peer.send(chat(1, 1, "旧话"));
        peer.send(dismissal(1));
        peer.send(tableOf({record(Me, "我")}));
        peer.send(arrival(record(Next, "新桌")));
        peer.send(chat(Next, 1, "新话"));
    });
    pushTable(RoomScene::Online, kBaseCoins, 0, 3);
    waitForTable();
    // Entry 0 is the request of the table that was left. Entry 1 must carry the room number 3 that
    // was passed to pushTable().
    EXPECT_EQ(sent<CInRoom>().at(1).iroomnum(), 3U);
    ASSERT_TRUE(table());
    EXPECT_EQ(nameAt(NextSeat), "新桌");
    EXPECT_EQ(nameAt(PreviousSeat), "");
    EXPECT_EQ(player.hand(), "");
    EXPECT_TRUE(stage.findLabel("新话"));
    EXPECT_FALSE(stage.findLabel("旧话"));
}

TEST_F(OnlineSeating, APoorPlayerIsTurnedAway) {
    // The reply has a type and no players. The table must explain itself, return to the lobby
    // after the confirmation and still tell the server that the player leaves.
    STableReply refusal;
    refusal.set_ttype(6);
    open(refusal);
    confirm("您的金币余额不足，无法进入该房间");
    EXPECT_TRUE(waitForLobby());
    EXPECT_EQ(sent<CSLeaveRoom>().at(0).other(), "Good");
}

TEST_F(OnlineSeating, ImpossibleMessagesChangeNothing) {
    // The second record claims the seat that the first one took, and seat 7 does not exist. The
    // long name is no reason to refuse its player: it is cut to 24 characters.
    open(tableOf(
        {record(Me, "我"), record(Me, "冒名"), record(7, "无座"), record(Next, std::string(30000, 'x'))}));
    EXPECT_EQ(nameAt(OwnSeat), "我");
    EXPECT_EQ(nameAt(NextSeat), std::string(24, 'x'));
    beginPlay(Next);
    // These are the two bad records of the reply. The deal, bid and landlord of beginPlay() must
    // add none.
    EXPECT_EQ(takeIgnoredCount(), 2);

    // An otherwise valid deal in which a single card has a number that no card has.
    SGameStart falseCard = deal(kCards, Me);
    falseCard.mutable_handcardlist(0)->set_num(18);
    SPlayerActionRpy noCards = moveOf(Next);
    noCards.set_action(2);
    SPlayerActionRpy noSeat = moveOf(Next, "5");
    // The number does not fit a signed 32-bit integer, so a careless conversion would turn it
    // negative.
    noSeat.set_nextseatid(4'000'000'000);
    // Checks both the count and the nodes on show, so a message that is counted as ignored but
    // still changes the picture fails as well.
    const auto expectIgnored = [&](const MessageLite& message) {
        SCOPED_TRACE(message.GetTypeName());
        const std::vector<engine::Node*> before = stage.shownNodes();
        hear(message);
        EXPECT_EQ(stage.shownNodes(), before);
        EXPECT_EQ(takeIgnoredCount(), 1);
    };
    // Next has won the bidding and is to move, so the local player's "2" is out of turn and the
    // bids come too late. Seat 3 is the first beyond the valid 0 to 2, and the long move has 21
    // cards where a landlord holds 17 + 3 = 20.
    std::apply([&](const auto&... all) { (expectIgnored(all), ...); },
               std::tuple{arrival(record(3, "无座")), arrival(record(Me, "冒名")),
                          refresh(record(Me, "冒名")), readiness(3), deal("AKQ 345", Me),
                          deal("BB222AAAAKKKKQQQQ 345", Me), deal(kCards, 3), falseCard, bid(Me, 80),
                          landlord(Me), verdict(true), noCards, noSeat, moveOf(Me, "2"),
                          moveOf(Next, "AAAAKKKKQQQQJJJJTTTT9"), departure(Me, "Bad"), departure(9, "Good"),
                          chat(5, 1, "无座")});

    // Both of these are accepted in spite of their size, but the text on show must be cut.
    hear(chat(Next, 2, "none", 4'000'000'000), chat(Next, 1, std::string(60000, 'y')));
    EXPECT_LT(stage.findLabelContaining("yyy")->text().size(), 100U);
}

TEST_F(OnlineBidding, MarksButtonsAndMultiplierFollowTheRatio) {
    hear(deal(kCards, Next));
    EXPECT_EQ(player.hand(), "2AAKQJT9866443333");
    EXPECT_FALSE(player.button(kCall));
    // A bid that leaves the amount as it was is a refusal, and one that doubles it accepts. Here
    // 20 refuses and 40 calls, which counts as multiplier 1.
    hear(bid(Next, 20), bid(Previous, 40));
    EXPECT_TRUE(stage.findPicture("room_hud_calln.png") && stage.findPicture("room_hud_cally.png"));
    EXPECT_EQ(player.multiplier(), "1");

    player.press(kCall);
    EXPECT_FALSE(player.button(kCall));
    // From 40 to 80 the local player grabs, at 80 Next refuses, and at 160 Previous grabs. That
    // makes two grab marks and a multiplier of 160 / 40 = 4.
    hear(bid(Me, 80), bid(Next, 80), bid(Previous, 160));
    EXPECT_TRUE(stage.findPicture("room_hud_grabn.png"));
    EXPECT_EQ(stage.findPictures("room_hud_graby.png").size(), 2U);
    EXPECT_EQ(player.multiplier(), "4");

    player.press(kNoGrab);
    EXPECT_THAT(answers(), ElementsAre(true, false));
    // The landlord's announcement clears the marks of the bidding and adds the three cards to his
    // 17.
    hear(bid(Me, 160, 0), landlord(Previous));
    EXPECT_THAT(stage.findPictures("room_hud_graby.png"), IsEmpty());
    EXPECT_EQ(player.cardsLeft(PreviousSeat), 20);
    EXPECT_TRUE(table()->seatDisplay(PreviousSeat)->getIsLandlord());
}

// The local player speaks with a woman's voice, the others with a man's. The own answer is heard when it is
// given, not again when the server repeats it.
TEST_F(OnlineBidding, EachAnswerIsHeardInItsPlayersVoiceAndStage) {
    ownRecord().set_bsex("女");
    hear(deal(kCards, Next));
    // Drops the sounds of the deal, so that the list below starts with the first bid.
    stage.takeSounds();
    hear(bid(Next, 20), bid(Previous, 40));
    player.press(kCall);
    hear(bid(Me, 80), bid(Next, 80), bid(Previous, 160));
    // Five sounds for six steps, since the server's repetition of the own bid is silent. The files
    // change once somebody has called: Next's first refusal and his second use different ones.
    EXPECT_THAT(stage.takeSounds(),
                ElementsAre("music/sound/man/give_up_first.wav", "music/sound/man/rob_landlord.wav",
                            MatchesRegex("music/sound/woman/rob_landlord[012][.]wav"),
                            "music/sound/man/give_up.wav",
                            MatchesRegex("music/sound/man/rob_landlord[012][.]wav")));
}

TEST_F(OnlineBidding, PhaseOneDeclinesForAPlayerWhoIsOut) {
    // The third argument of bid() is the phase. The second and third rounds differ only in the 3
    // of Next's message, and that decides whether the table declines by itself.
    const struct {
        QiangdizhuRpy first, second;
        bool declines;
    } cases[]{{bid(Next, 20), bid(Previous, 20, 1), true},
              {bid(Next, 20, 3), bid(Previous, 40, 1), true},
              {bid(Next, 20), bid(Previous, 40, 1), false},
              {bid(Next, 20, 3), bid(Previous, 20, 2), false}};
    std::size_t declines = 0;
    for (const auto& round : cases) {
        hear(deal(kCards, Next), round.first, round.second);
        // answers() also holds the earlier rounds, so the expected number of refusals runs 1, 2,
        // 2, 2.
        declines += round.declines;
        EXPECT_EQ(player.canPress(kCall), !round.declines);
        EXPECT_EQ(answers(), std::vector(declines, false));
    }
}

TEST_F(OnlineBidding, TheClockAndTheComputerAnswerOnce) {
    hear(deal(kCards, Me));
    stage.advance(10.5f);
    EXPECT_THAT(answers(), IsEmpty());
    // At 10.5 seconds nothing was sent. At 11.5 the clock has declined for the player, and a press
    // that comes after it must not send a second answer.
    stage.advance(1);
    player.press(kCall);
    EXPECT_THAT(answers(), ElementsAre(false));

    hear(deal("Bs2222AAAKKKQQQJJ 345", Previous));
    player.press(kTrusteeship);
    hear(bid(Previous, 40));
    EXPECT_THAT(answers(), ElementsAre(false, true));
    // No hand is worth a multiplier of 16.
    hear(bid(Me, 80), bid(Next, 160), bid(Previous, 320));
    EXPECT_THAT(answers(), ElementsAre(false, true, false));

    hear(bid(Me, 320, 0), landlord(Next));
    EXPECT_TRUE(stage.findPicture("room_photo_aihost_peasant.png"));
    EXPECT_TRUE(stage.findPicture("room_photo_landlordmale2.png"));
}

TEST_F(OnlineBidding, PrimerTimeShowsItsBadgeForOneGame) {
    // The second deal repeats the flag and must not add a second badge. A deal without it takes
    // the badge away.
    hear(deal(kCards, Me, true), deal(kCards, Me, true));
    ASSERT_EQ(stage.findPictures("primer_time.png").size(), 1U);
    EXPECT_LE(stage.findPicture("primer_time.png")->worldBox().maxX(), 800);
    hear(deal(kCards, Me));
    EXPECT_FALSE(stage.findPicture("primer_time.png"));
}

} // namespace
