

/*
 * Drives the player's hand of cards through simulated touches and checks order, position and
 * selection. The fixture opens a table, a test deals cards, stage time is advanced until they have
 * moved, and touches are aimed at cards by their index in the row. Most tests work on the
 * single-row CardLayer; the last one switches the table to the two-row FoursomeCardLayer. In the
 * single row a card at y 0 is lowered and one at y 40 is raised, that is, selected. In the texts s
 * and B are the small and the big joker.
 */
#include "room/items/RoomCardView.h"
#include "room/layers/CardLayer.h"
#include "room/layers/FoursomeCardLayer.h"
#include "support/CardText.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using engine::Point;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// No scene opens a table in this mode, which makes no logic.
constexpr int kNoLogic = 2;

// A table without a logic, whose hand the test deals.
class Hand : public support::TableFixture, public testing::Test {
protected:
    // The table must have finished opening before hand() can be used, hence the wait.
    Hand() {
        pushTable(kNoLogic);
        waitForTable();
    }

    RoomScene::CardLayer& hand() const { return *table()->cardLayer; }
    Point placeOf(int index) const { return hand().getCardViews(index)->position(); }

    // Two seconds let the deal finish, so that touches meet cards at rest. The default is 13
    // cards, already in row order: index 0 is the 2, index 2 the K, index 12 the 3.
    void deal(std::string_view cards = "2AKQJT9876543") {
        hand().dealCards(HandCards(cardsOf(cards)));
        stage.advance(2);
    }

    // Presses one unit left of the first card's spot, so that the first moveTo is a real movement.
    // The finger stays down: the caller has to lift it or cancel the touch.
    void sweep(std::initializer_list<int> cards) {
        stage.press(player.spotOnCard(*cards.begin()) - Point(1, 0));
        for (const int card : cards)
            stage.moveTo(player.spotOnCard(card));
    }

    // Reads the cards a running sweep has shadowed, which is separate from the selection: shadows
    // only become a selection when the finger lifts.
    std::string marked() const {
        CardList cards;
        for (const RoomCardView* view : stage.findAll<RoomCardView>())
            if (view->isShadowed())
                cards.push_back(view->getCard());
        return textOf(cards);
    }

    // Checks a lowered row: card i belongs at start + i * spacing, and a card still raised fails
    // on y.
    void expectRow(float start, float spacing) const {
        for (int i = 0; i < hand().GetCardNum(); ++i) {
            EXPECT_NEAR(placeOf(i).x, start + static_cast<float>(i) * spacing, 0.05) << i;
            EXPECT_EQ(placeOf(i).y, 0) << i;
        }
    }
};

TEST_F(Hand, CardsArriveOneByOneSortedAndSpreadOut) {
    hand().dealCards(HandCards(cardsOf("3456789TJQKA2sB34")));
    // In the middle of the deal: card 7 has arrived while card 9 still waits at its starting point
    // below the row.
    stage.advance(0.88f);
    EXPECT_EQ(placeOf(7).y, 0);
    EXPECT_EQ(placeOf(9), Point(361.5, -200));
    stage.advance(1.1f);
    EXPECT_EQ(player.hand(), "Bs2AKQJT987654433");
    // 17 cards have 16 gaps, which share the 761.5 units between the first and the last card.
    expectRow(0, 761.5f / 16);
    EXPECT_THAT(stage.takeSounds(), ElementsAre("music/sound/fapai.wav"));
}

TEST_F(Hand, OneTouchTogglesACardOnceEvenIfItWobbles) {
    deal();
    const Point spot = player.spotOnCard(2);
    for (const float wobble : {0.0f, 1.0f, 5.0f, 9.0f}) {
        // Two touches for each wobble at the same spot: the first raises the K, the second lowers
        // it again, so a touch counted twice would show in either round.
        for (const std::string_view selection : {"K", ""}) {
            stage.drag(spot, spot + Point(wobble, 0), wobble > 0 ? 2 : 0);
            stage.advance(0.1f);
            EXPECT_EQ(player.selection(), selection) << wobble;
            EXPECT_EQ(placeOf(2).y, selection.empty() ? 0 : 40);
        }
    }
}

TEST_F(Hand, SweepMarksARunShortensItOnTheWayBackAndTogglesItAtTheEnd) {
    deal();
    player.pick("K");
    // Going on to card 4 marks the J as well, and returning to card 3 takes it out again.
    sweep({1, 2, 3, 4, 3});
    EXPECT_EQ(marked(), "AKQ");
    stage.lift(player.spotOnCard(3));
    // Lifting toggles each marked card: A and Q go up, while K, picked before, comes down.
    EXPECT_EQ(player.selection(), "AQ");
    EXPECT_EQ(marked(), "");

    sweep({5, 6});
    stage.cancelTouch();
    EXPECT_EQ(player.selection(), "AQ");
    EXPECT_EQ(marked(), "");
}

TEST_F(Hand, ATouchOnARaisedCardsTopIsForThatCardAndOnlyOneAboveEveryCardLowersThem) {
    deal();
    player.pick("KQJ");
    // The rank and suit of a raised card lie above the lowered row.
    const auto indexOf = [&](int card) { return player.spotOnCard(card) + Point(0, 60); };
    stage.tap(indexOf(2));
    stage.advance(0.1f);
    EXPECT_EQ(player.selection(), "QJ");
    stage.drag(indexOf(3), indexOf(3) + Point(0, 3), 2);
    stage.advance(0.1f);
    EXPECT_EQ(player.selection(), "J");

    // A sweep that begins just above the lowered row and runs down onto it.
    const Point above(player.spotOnCard(7).x, 110);
    stage.press(above);
    for (const int card : {7, 8})
        stage.moveTo(player.spotOnCard(card));
    stage.lift(player.spotOnCard(8));
    stage.advance(0.1f);
    EXPECT_EQ(player.selection(), "J87");

    // Beside the raised cards nothing lies at that height.
    stage.tap({player.spotOnCard(10).x, 120});
    stage.advance(0.1f);
    EXPECT_EQ(player.selection(), "");
}

TEST_F(Hand, BlockedHandIgnoresPickingButATapAboveStillLowersIt) {
    deal();
    player.pick("35");
    // With false the 3 is listed before the 5, the reverse of the row order in which selection()
    // reports the same cards below.
    EXPECT_EQ(textOf(hand().getSelectCard(false)), "35");
    hand().blockGesture();
    player.pick("A");
    sweep({1, 2});
    stage.lift(player.spotOnCard(2));
    EXPECT_EQ(player.selection(), "53");
    stage.tap({400, 200});
    EXPECT_EQ(player.selection(), "");
}

TEST_F(Hand, LandlordCardsSettleTheRowWhateverIsStillMoving) {
    // The first round adds the cards while the deal is still running, the second when it is over
    // and a 9 is raised. Both must end in the same lowered row of 20, and the second deal also has
    // to replace the 20 cards of the first.
    for (const float dealtFor : {0.5f, 2.0f}) {
        hand().dealCards(HandCards(cardsOf("2AKQJT98765443333")));
        stage.advance(dealtFor);
        if (dealtFor > 1)
            player.pick("9");
        hand().addLandlordCards({{Card::Club, Card::Ace}, {Card::Club, Card::Five}, {0, Card::BigJoker}});
        stage.advance(2);
        EXPECT_EQ(player.hand(), "B2AAKQJT987655443333");
        EXPECT_EQ(player.selection(), "");
        expectRow(0, 761.5f / 19);
        // Each card lies on the one before it.
        EXPECT_TRUE(std::ranges::is_sorted(stage.findAll<RoomCardView>(), {},
                                           [](const RoomCardView* view) { return view->position().x; }));
    }
}

TEST_F(Hand, CardsMayBePlayedOrDroppedFromUnderAFinger) {
    deal();
    sweep({0, 1, 2});
    hand().playCards(cardsOf("KB"));
    EXPECT_THAT(stage.takeMessageBoxes(), SizeIs(1)) << "the hand holds no joker";
    // The K is gone although the B could not be found. The 12 remaining cards lie 56 apart and are
    // centred: (761.5 - 11 * 56) / 2 = 72.75.
    expectRow(72.75f, 56);
    stage.moveTo(player.spotOnCard(1));
    stage.lift(player.spotOnCard(1));
    EXPECT_EQ(player.selection(), "2A");

    // The hand vanishes during a sweep, and the finger lifts over an empty row. Nothing of that
    // gesture may select cards of the next deal.
    sweep({3, 4});
    hand().removeAllCards();
    stage.step();
    stage.lift({400, 50});
    deal("987");
    EXPECT_EQ(player.selection(), "");
}

TEST_F(Hand, FourPlayerHandLiesInTwoRowsAndIsPickedBySweeping) {
    table()->cardLayerMultiplex->switchTo(1);
    RoomScene::FoursomeCardLayer& large = *table()->foursomeCardLayer;
    const CardList cards = cardsOf("3333444455556666777788889");
    large.setHandCards(HandCards(cards));
    large.animateDealingCard();
    stage.advance(3);
    const auto views = stage.findAll<RoomCardView>();
    ASSERT_THAT(views, SizeIs(25));
    // The first row holds 20 cards, so index 19 ends it and index 20 opens the second row at y
    // 200.
    EXPECT_NEAR(views[19]->position().x, 741.5, 0.01);
    EXPECT_NEAR(views[20]->position().x, 137.5, 0.01);
    EXPECT_EQ(views[20]->position().y, 200);

    const Point last = views[24]->worldBox().center();
    stage.drag(last, last + Point(2, 0), 2);
    EXPECT_EQ(textOf(large.getSelectCard()), "9");

    large.AddCards(cardsOf("AAAAKKKK"));
    large.playCards(cardsOf("9AAAA"));
    // 25 + 8 - 5 = 28. The 9 was selected when it was played, so the selection must be empty
    // afterwards. The cards lay as given, with the 9 last; now the highest, a king, comes first.
    EXPECT_EQ(large.GetCardNum(), 28);
    EXPECT_EQ(textOf(large.getSelectCard()), "");
    EXPECT_EQ(stage.findAll<RoomCardView>().front()->getCard().getPoint(), Card::King);
}

} // namespace
