/*
 * Plays the single-player table as a user would, through its buttons, cards and back key, against
 * computer players whose hands are mostly chosen by the test. The tests cover whole games in a
 * row, the bidding, the rules for following a play, the prompt, and leaving or coming back. Time
 * moves only as the stage is advanced, so each test waits for a state and then looks at what is on
 * screen. Most tests go back to the lobby at the end or between cases.
 */
#include "SinglePlayerTable.h"

#include "common/UserData.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/ZQSceneManager.h"
#include "room/items/RoomCardView.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"

#include <set>

using namespace support::buttons;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr engine::Rect kWindow{0, 0, 800, 480};

class SinglePlayer : public SinglePlayerTable {
protected:
    // Gives the landlord's seat, or -1 while the bidding has not settled it.
    int landlord() const {
        for (const SeatIndex seat : kAllSeats)
            if (table()->seatDisplay(seat)->getIsLandlord())
                return seat;
        return -1;
    }

    // The seats, each seat's play, the bid sign and every action button are on screen and apart.
    void expectNothingCovered() {
        std::vector<engine::Rect> boxes;
        for (const SeatIndex seat : kAllSeats) {
            boxes.push_back(table()->seatDisplay(seat)->worldBox());
            // The first and the last card span the whole row. A seat that has played nothing is
            // left out, since front() needs a child.
            if (const auto& shown = table()->handForLayers[seat]->children(); !shown.empty())
                boxes.push_back(shown.front()->worldBox().united(shown.back()->worldBox()));
        }
        for (const auto picture : {kPlay, kPass, kPrompt, kOnePoint, kTwoPoints, kThreePoints, kNoCall})
            if (const engine::Node* button = player.button(picture))
                boxes.push_back(button->worldBox());
        if (const engine::Node* sign = table()->childByTag(111))
            boxes.push_back(sign->worldBox());

        // Compares each box with those before it only, which covers every pair once and no box
        // with itself.
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            EXPECT_TRUE(kWindow.contains(box->origin) && kWindow.contains({box->maxX(), box->maxY()}));
            for (auto other = boxes.begin(); other != box; ++other)
                EXPECT_FALSE(box->intersects(*other)) << testing::PrintToString(std::pair(*box, *other));
        }
    }

    // Bids as told and follows the prompt until somebody is out of cards, whose seat it returns.
    int playGame(std::string_view bidButton) {
        int winner = -1;
        // The condition also plays: each time it is asked, it makes the player's next move if one
        // is due, and then checks the layout. The whole game is therefore watched while it runs.
        const auto isOver = [&] {
            // The wanted bid may no longer be on offer after a higher one, and then the player
            // declines. An empty or missing button would otherwise hold up the game.
            if (player.canPress(kNoCall))
                player.press(player.canPress(bidButton) ? bidButton : kNoCall);
            else if (player.isOwnTurn())
                player.followPrompt();
            expectNothingCovered();
            for (const SeatIndex seat : kAllSeats)
                if (player.cardsLeft(seat) == 0)
                    winner = seat;
            // A failure ends the wait too, so that one broken layout is not reported again for the
            // rest of the game.
            return winner >= 0 || HasFailure();
        };
        // EXPECT, not ASSERT, because a function that returns a value cannot hold an ASSERT. The
        // caller checks HasFailure() instead.
        EXPECT_TRUE(stage.advanceUntil(isOver, 300));
        return winner;
    }
};

TEST_F(SinglePlayer, SeededGamesRunOneAfterAnotherAndLeaveNothingBehind) {
    UserData::datashared()->getInformation()->set_ibean(1234);
    // Counted before the table exists, to be compared once it has gone.
    const std::size_t nodes = stage.liveNodes();
    const std::size_t receivers = engine::TouchDispatcher::shared().receiverCount();
    // The shuffles draw from lrand48, so this seed settles all eight games. Any change in how many
    // numbers are drawn gives other games.
    srand48(2024);
    pushTable(RoomScene::SinglePlayer)->roomLogic->setDealer([] {
        return RoomLogic::dealFrom(CardShuffle(lrand48));
    });
    waitForTable();

    std::set<int> landlords;
    for (const auto bidButton :
         {kNoCall, kNoCall, kThreePoints, kNoCall, kOnePoint, kNoCall, kTwoPoints, kNoCall}) {
        // Holds from the second round on only if closing the result has led to a fresh deal, with
        // no landlord yet.
        for (const SeatIndex seat : kAllSeats)
            EXPECT_EQ(player.cardsLeft(seat), 17);
        EXPECT_EQ(landlord(), -1);

        const int winner = playGame(bidButton);
        ASSERT_FALSE(HasFailure());
        landlords.insert(landlord());
        // The first computer player sits at the next seat and the second at the previous one. Each
        // must know whether it is the landlord itself.
        EXPECT_EQ(table()->roomLogic->getAI1()->landlord, landlord() == NextSeat);
        EXPECT_EQ(table()->roomLogic->getAI2()->landlord, landlord() == PreviousSeat);
        // Read while the table still shows it, for comparison with the result panel.
        const std::string multiplier = player.multiplier();

        waitForResult();
        EXPECT_EQ(player.result().landlordWon, winner == landlord());
        EXPECT_EQ(player.result().multiplier, "x" + multiplier);
        EXPECT_THAT(stage.findAll<RoomCardView>(), IsEmpty());
        player.closeResult();
    }
    // Every seat has been landlord at least once, so the games cover each of the three roles.
    EXPECT_EQ(landlords.size(), 3U);
    // Eight games have left the purse alone: single-player games are not played for the user's
    // coins.
    EXPECT_EQ(UserData::datashared()->getInformation()->ibean(), 1234U);

    stage.advance(1);
    leave();
    EXPECT_EQ(stage.liveNodes(), nodes);
    EXPECT_EQ(engine::TouchDispatcher::shared().receiverCount(), receivers);
}

TEST_F(SinglePlayer, HighestBidderBecomesLandlord) {
    // The turn passes from the own seat to the next and then to the previous one. In the third
    // case the player bids 1, the next seat 2, and the previous seat, worth 1, cannot top that, so
    // the next seat wins at 2. In the last case the next seat opens with 3 and the player is never
    // asked, hence the empty bid.
    const struct {
        SeatIndex first;
        std::string_view ownBid;
        int nextWorth, previousWorth;
        int landlord;
        std::string_view multiplier;
    } cases[] = {
        {PreviousSeat, kNoCall, 0, 0, PreviousSeat, "1"}, // nobody calls: the first bidder it is
        {OwnSeat, kTwoPoints, 0, 2, OwnSeat, "2"},        // an equal bid is no bid
        {OwnSeat, kOnePoint, 2, 1, NextSeat, "2"},
        {PreviousSeat, kTwoPoints, 3, 1, NextSeat, "3"},
        {NextSeat, "", 3, 3, NextSeat, "3"}, // three points end the bidding
    };
    for (const auto& game : cases) {
        // The difference of the addresses is the index of the case, which names it in a failure.
        SCOPED_TRACE(&game - cases);
        open({.next = kHandWorth[game.nextWorth],
              .previous = kHandWorth[game.previousWorth],
              .firstBidder = game.first});
        if (!game.ownBid.empty())
            pressWhenShown(game.ownBid);
        ASSERT_TRUE(stage.advanceUntil([&] { return landlord() >= 0; }));
        EXPECT_EQ(landlord(), game.landlord);
        EXPECT_EQ(player.multiplier(), game.multiplier);
        // The 17 cards dealt and the three from the bottom.
        EXPECT_EQ(player.cardsLeft(game.landlord), 20);
        leave();
    }
}

TEST_F(SinglePlayer, BiddingOffersOnlyHigherBidsAndKeepsTheHandLocked) {
    // The previous seat opens with 2 points, which leaves the player only 3 or no call.
    open({.previous = kHandWorth[2], .firstBidder = PreviousSeat});
    ASSERT_TRUE(stage.advanceUntil([&] { return player.canPress(kNoCall); }));
    EXPECT_TRUE(stage.findPicture("room_hud_point2.png"));
    EXPECT_FALSE(player.canPress(kOnePoint) || player.canPress(kTwoPoints));
    // A touch on a card must not raise it while the bidding is on.
    player.pick("A");
    EXPECT_EQ(player.selection(), "");
    EXPECT_THAT(stage.texts(), IsSupersetOf({"本地玩家", "电脑玩家1", "电脑玩家2", "20"}));
    EXPECT_THAT(stage.texts(), Not(Contains("test1010")));

    player.press(kThreePoints);
    waitForOwnTurn();
    // The bottom K95 is sorted into the hand, not added at its end.
    EXPECT_EQ(player.hand(), "2AKKQJT9987655443333");
    // Twenty in the hand, and three more, as many as the bottom has.
    EXPECT_EQ(stage.findAll<RoomCardView>().size(), 23U);
    // The sign of the winning bid is gone soon after the play has begun.
    stage.advance(1.1f);
    EXPECT_FALSE(stage.findPicture("room_hud_point3.png"));
}

TEST_F(SinglePlayer, BombsDoubleTheStakeAndAnUnansweredGameIsASpring) {
    openAsLandlord({.own = "Bs2222AAAAKKKKQQQ", .bottom = "QJJ"});
    // Drops the sounds of the deal and the bidding, so that the later check hears the plays alone.
    stage.takeSounds();
    // The bid of 3 doubles with each of the five bombs, the two jokers included: 6, 12, 24, 48,
    // 96. The pair of jacks adds nothing.
    const std::pair<std::string_view, std::string_view> plays[] = {
        {"Bs", "6"}, {"2222", "12"}, {"AAAA", "24"}, {"KKKK", "48"}, {"QQQQ", "96"}, {"JJ", "96"}};
    for (const auto& [cards, multiplier] : plays) {
        waitForOwnTurn();
        // Nobody has answered, so the player leads each time, and a leader may not pass.
        EXPECT_FALSE(player.canPress(kPass));
        player.play(cards);
        EXPECT_EQ(player.multiplier(), multiplier);
        // The clearing of the last trick, which was still due, spares the new lead.
        stage.advance(0.7f);
        EXPECT_EQ(player.playedAt(OwnSeat), cards);
    }
    EXPECT_THAT(stage.takeSounds(), IsSupersetOf({"music/sound/man/wangzha.wav", "music/sound/bomb.wav",
                                                  "music/sound/man/duiJ.wav"}));

    waitForResult();
    const auto result = player.result();
    EXPECT_TRUE(result.landlordWon);
    // The spring is listed on its own as x2 and is not part of the x96.
    EXPECT_THAT((std::array{result.base, result.multiplier, result.spring, result.doublings}),
                ElementsAre("20", "x96", "x2", "x5"));
    EXPECT_THAT(result.names, ElementsAre("本地玩家", "电脑玩家1", "电脑玩家2"));

    // Going to the background closes the result and deals the next game, which starts again at 17
    // cards and a multiplier of 1.
    ZQSceneManager::shared()->notifyDidEnterBackground();
    EXPECT_FALSE(player.seesResult());
    EXPECT_EQ(player.hand().size(), 17U);
    EXPECT_EQ(player.multiplier(), "1");
}

TEST_F(SinglePlayer, AFollowMustBeOfTheSameKindAndHigher) {
    openAsLandlord({.own = "KKKKQJT9887654433", .bottom = "765", .next = "22AAAQQQJJJ987654"});
    // Pressing play with nothing raised must do no harm. K3 after it is no valid play, and its
    // cards stay raised.
    player.press(kPlay);
    player.play("K3");
    EXPECT_EQ(player.selection(), "K3");
    // A tap on the empty middle of the table lowers the raised cards.
    stage.tap({400, 240});

    player.play("876543");
    waitForOwnTurn();
    ASSERT_EQ(player.playedAt(NextSeat), "987654");
    EXPECT_EQ(player.playedAt(PreviousSeat), "pass");
    // Refused in turn: a straight lower than the 987654 on the table, four kings with two more
    // cards, which are no plain bomb, and a straight of five against one of six.
    for (const auto refused : {"876543", "KKKK43", "QJT98"}) {
        player.play(refused);
        EXPECT_EQ(player.selection(), refused);
        stage.tap({400, 240});
    }

    // The prompt goes through all answers from the lowest up, the bomb after the straights, and
    // then starts over.
    for (const auto suggestion : {"T98765", "JT9876", "QJT987", "KQJT98", "KKKK", "T98765"}) {
        player.press(kPrompt);
        EXPECT_EQ(player.selection(), suggestion);
    }
    player.press(kPlay);
    EXPECT_EQ(player.playedAt(OwnSeat), "T98765");
    // 20 cards less two straights of six.
    EXPECT_EQ(player.cardsLeft(OwnSeat), 8);
}

TEST_F(SinglePlayer, PromptLeadsTheLowestCardAndPassesWhenNothingBeatsTheTable) {
    openAsLandlord({.own = "QQJJTT99886655443", .bottom = "Q33", .next = "22AAKKQQTT9977664"});
    player.press(kPrompt);
    EXPECT_EQ(player.selection(), "3");
    stage.tap({400, 240});
    // Without this pair the player is left with nothing above a pair of jacks and no bomb. The
    // next press of the prompt therefore finds no answer and passes at once, without a press of
    // the pass button.
    player.play("QQ");
    waitForOwnTurn();
    player.press(kPrompt);
    EXPECT_EQ(player.playedAt(OwnSeat), "pass");
    EXPECT_FALSE(player.isOwnTurn());
}

TEST_F(SinglePlayer, BackKeyAsksBeforeLeavingAndOnlyOnceTheTableIsComplete) {
    RoomScene* opening = pushTable(RoomScene::SinglePlayer);
    // Long enough for the scene to be there, too short for the table to be complete.
    stage.advance(0.5f);
    stage.pressBack();
    // Cards put on and cleared away this early must not upset the opening.
    opening->addHandForLayer(RoomCardView::create({Card::Spade, Card::Ace}), NextSeat);
    opening->removeAllHandForLayer();
    EXPECT_FALSE(stage.findLabelContaining("确定要退出游戏"));

    waitForTable();
    stage.pressBack();
    EXPECT_TRUE(stage.findLabelContaining("确定要退出游戏"));
    // The second press closes the question and does not confirm it, so the player stays at the
    // table.
    stage.pressBack();
    EXPECT_FALSE(waitForLobby());

    player.press(kTrusteeship);
    EXPECT_TRUE(stage.findLabel("单机游戏不能开启托管！"));
    // Puts the message away first, because leave() needs the back key to reach the table.
    stage.tap({10, 10});
    leave();
}

TEST_F(SinglePlayer, ComingBackOnStageKeepsTheDealAndTheLockedHand) {
    open({});
    stage.advance(1.5f);
    // Covers the table with another scene in the middle of the bidding and uncovers it again.
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kHall, nullptr);
    stage.finishTransition();
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
    stage.finishTransition();

    player.pick("A");
    EXPECT_EQ(player.selection(), "");
    // One dealing sound means that coming back did not deal again.
    EXPECT_THAT(stage.takeSounds(), ElementsAre("music/sound/fapai.wav"));
    leave();
}

TEST_F(SinglePlayer, ATableWithoutAContextGoesBackWithoutALogic) {
    // Once with no context and once with an object of the wrong type. Both must end in the lobby.
    for (const bool foreign : {false, true}) {
        engine::Object* context = foreign ? engine::create<engine::String>("no context") : nullptr;
        // Held weakly, since the table may be destroyed on its way back and must not be kept alive
        // by the test.
        const engine::Weak<RoomScene> table = pushTable(context);
        ASSERT_TRUE(stage.advanceUntil([&] { return this->table() != nullptr; }, 5));
        EXPECT_TRUE(waitForLobby());
        EXPECT_FALSE(table && (table->roomLogic || table->threeRoomLogic));
        EXPECT_THAT(stage.takeSounds(), IsEmpty());
    }
}

} // namespace
