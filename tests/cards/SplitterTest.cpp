/*
 * Tests how a hand is cut into groups such as bombs, straights and pairs. splitOf calls init and
 * then splitcards, and groupsOf writes the resulting lists as one line of text. The cut is greedy:
 * a group taken early is not given up for a better division of the rest.
 */
#include "cards/CardAdvAIBase.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

namespace {

CardAdvAIBase splitOf(const char* hand) {
    CardAdvAIBase split;
    split.init(cardsOf(hand));
    split.splitcards();
    return split;
}

// Each group as type:cards, list by list.
std::string groupsOf(const CardAdvAIBase& split) {
    std::string text;
    // The expected strings follow this order of lists. The number before the colon runs from 1 for
    // a rocket to 8 for a single card.
    for (const GroupList& list : {split.rockets, split.bombs, split.triples, split.airplanes, split.straights,
                                  split.pairStraights, split.pairs, split.singles})
        for (const paixin& group : list)
            text += (text.empty() ? "" : " ") + std::to_string(group.type) + ':' + textOf(group.cards);
    return text;
}

TEST(Splitter, CutsAHandGreedily) {
    // In "98 777 65" the three sevens go first, which leaves no straight. In "99 88 77 66 55" the
    // straight goes before the pair straight, so five single cards remain.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Bs 2222 9999 3", "1:Bs 2:2222 2:9999 8:3"},
        {"B 222 AAA", "3:222 3:AAA 8:B"},
        {"222 AAA KKK QQQ 999 666 555", "3:222 3:999 4:AAAKKKQQQ 4:666555"},
        {"KQJT9 76543", "5:KQJT9 5:76543"},
        {"2AKQJT9876543", "5:AKQJT9876543 8:2"},
        {"2AKQJ", "8:2 8:A 8:K 8:Q 8:J"},
        {"98 777 65", "3:777 8:9 8:8 8:6 8:5"},
        {"98765 5", "5:98765 8:5"},
        {"22 AA KK 88 77 66", "6:887766 7:22 7:AA 7:KK"},
        {"99 88 77 66 55", "5:98765 8:9 8:8 8:7 8:6 8:5"},
    };
    for (const auto& [hand, groups] : cases) {
        const CardAdvAIBase split = splitOf(hand);
        EXPECT_EQ(groupsOf(split), groups);
        // A card that was lost or put into two groups would change this count.
        EXPECT_EQ(split.cardCount(), cardsOf(hand).size());
    }
}

TEST(Splitter, AStraightTakesTheLastCardOfAPoint) {
    const CardAdvAIBase split = splitOf("99 8765");
    ASSERT_EQ(split.getCardHands(), 2U);
    // cardsOf gives the first nine as a spade and the second as a heart, so the heart in the
    // straight marks the last copy.
    EXPECT_EQ(split.straights.at(0).cards[0], Card(Card::Heart, 9));
    EXPECT_EQ(split.singles.at(0).cards[0], Card(Card::Spade, 9));
}

} // namespace
