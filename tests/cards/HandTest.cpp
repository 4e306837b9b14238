/*
 * Tests cards, the hand that keeps them in order and the pile that gives them back last in, first
 * out. Three fixed cards, two of them fives of different colour, make ties in points visible. held
 * flattens a hand into a plain list for comparing and checks the stored indexes on the way, so a
 * test that uses it also covers renumbering after a change.
 */
#include "cards/CardPile.h"
#include "cards/HandCards.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

namespace {

const Card DiamondFive(Card::Diamond, Card::Five);
const Card SpadeFive(Card::Spade, Card::Five);
const Card BigJoker(Card::Diamond, Card::BigJoker);

// Also checks that every index is the card's position.
CardList held(const HandCards& hand) {
    CardList cards;
    for (const CardInHand& entry : hand.cards()) {
        EXPECT_EQ(entry.index, cards.size());
        cards.push_back(entry.card);
    }
    return cards;
}

TEST(Card, DescribesItself) {
    const std::pair<Card, const char*> cases[] = {
        {{Card::Spade, 10}, "Spade 10"},        {{Card::Heart, 12}, "Heart Q"},
        {{Card::Club, 15}, "Club 2"},           {{Card::Diamond, 16}, "Joker S"},
        {{Card::Club, 18}, "Club ERROR"},       {{7, 2}, "ERROR 2"},
        {{Card::Diamond, 17}, "Dimond Joker B"}};
    for (const auto& [card, text] : cases)
        EXPECT_EQ(card.description(), text);
}

TEST(Card, ACopyHasItsOwnSubstitute) {
    Card wild = DiamondFive;
    // A wild card has a substitute; switched off, its substitute is the card itself again.
    // Changing wild after the copy shows that copy still holds its own big joker, not a shared
    // one.
    wild.SetbIsLaiZi(true, BigJoker);
    Card copy = SpadeFive;
    copy = wild;
    wild.SetbIsLaiZi(false);

    EXPECT_EQ(*wild.getSubstitute(), DiamondFive);
    EXPECT_TRUE(copy.GetbIsLaiZi());
    EXPECT_EQ(*copy.getSubstitute(), BigJoker);
    EXPECT_TRUE(copy.isEqualTo(wild));
}

TEST(HandCards, KeepsItsOrderWithTheHigherColourFirst) {
    HandCards hand({DiamondFive, BigJoker});
    // Without an order set, a new card goes to the end. Once an order is set, addCard puts a card
    // in its place, as the king below shows.
    hand.addCard(SpadeFive);
    EXPECT_EQ(held(hand), (CardList{DiamondFive, BigJoker, SpadeFive}));
    hand.setOrder(HandCards::Ascending);
    // The spade five comes before the diamond five in both directions: the points are reversed,
    // the colours are not.
    EXPECT_EQ(held(hand), (CardList{SpadeFive, DiamondFive, BigJoker}));

    const Card king(Card::Club, Card::King);
    hand.setOrder(HandCards::Descending);
    hand.addCard(king);
    EXPECT_EQ(held(hand), (CardList{BigJoker, king, SpadeFive, DiamondFive}));
    EXPECT_EQ(hand.indexOfCard(DiamondFive), 3);
    EXPECT_EQ(hand.indexOfCard({Card::Heart, Card::Five}), -1);
}

TEST(HandCards, PlaysByPositionAndByCard) {
    HandCards hand(cardsOf("AKQJT9"));
    // Positions refer to the hand before the call: 1 is the K and 4 the T. If the K were taken out
    // first, position 4 would already be the 9. The cards come back from the higher position to
    // the lower.
    EXPECT_EQ(textOf(hand.playCardsAtIndex({1, 4})), "TK");
    hand.playCards(cardsOf("9A"));
    EXPECT_EQ(textOf(held(hand)), "QJ");

    HandCards twoDecks({SpadeFive, BigJoker, SpadeFive});
    // One card goes, the first of the two equal ones; the second stays behind the joker.
    twoDecks.playCard(SpadeFive);
    EXPECT_EQ(held(twoDecks), (CardList{BigJoker, SpadeFive}));
}

TEST(CardPile, GivesBackTheLastCardFirst) {
    CardPile pile({DiamondFive});
    pile.pushCard(BigJoker);
    EXPECT_FALSE(pile.hasCard(SpadeFive));
    EXPECT_EQ(pile.popCard(), BigJoker);
    EXPECT_EQ(pile.popCard(), DiamondFive);
    EXPECT_TRUE(pile.empty());
}

TEST(CardsDeathTest, AWrongCallStopsTheProcess) {
    HandCards hand({DiamondFive});
    // EXPECT_DEATH runs the statement in a child process, so hand is unchanged for the next check.
    // The pattern is matched against what the child writes to stderr.
    EXPECT_DEATH(hand.cardAtIndex(1), "HandCards.*cardAtIndex.*index < _cards.size");
    EXPECT_DEATH(hand.playCardAtIndex(1), "playCardAtIndex.*index < _cards.size");
    EXPECT_DEATH(hand.playCard(SpadeFive), "playCard.*hasCard");
    EXPECT_DEATH(CardPile(CardList()).popCard(), "CardPile.*popCard.*!empty");
}

} // namespace
