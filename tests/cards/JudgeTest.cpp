/*
 * Tests how a set of cards is read as a play and how two plays are compared. The judge gives a
 * type, a key card and a count; CompareCard ranks two plays, and mayFollow decides whether the
 * first may be put on the second. The comparison table runs both on the same pairs, since a higher
 * rank alone does not make a play legal.
 */
#include "cards/CardCompare.h"
#include "cards/FollowCheck.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

namespace {

using Judge = CCardJudge;

TEST(Judge, NamesTheTypeAndTheKeyCard) {
    // The key is the highest card of the part that gives the play its type, not of the whole play:
    // "9 444" has key 4. Some cards fit two types, and the table fixes which one is named: AAA KKK
    // QQQ JJJ, twelve cards, counts as three triples carrying JJJ as single wings, not as four
    // bare triples. In 222 AAA KKK QQQ the twos are the wings, since a two takes no part in a run,
    // so the key is A.
    const struct {
        const char* cards;
        Judge::CardType type;
        const char* key;
    } cases[] = {
        {"B", Judge::Single, "B"},
        {"22", Judge::Pair, "2"},
        {"Bs", Judge::Rocket, "B"},
        {"333", Judge::Triple, "3"},
        {"7777", Judge::Bomb, "7"},
        {"999 4", Judge::TripleWithOne, "9"},
        {"9 444", Judge::TripleWithOne, "4"},
        {"99 555", Judge::TripleWithPair, "5"},
        {"999 55", Judge::TripleWithPair, "9"},
        {"Bs 8888", Judge::FourWithTwo, "8"},
        {"9 8888 3", Judge::FourWithTwo, "8"},
        {"8888 33", Judge::FourWithTwo, "8"},
        {"9999 3333", Judge::FourWithTwoPairs, "9"},
        {"KK 9999 33", Judge::FourWithTwoPairs, "9"},
        {"KK QQ 3333", Judge::FourWithTwoPairs, "3"},
        {"AKQJT", Judge::Straight, "A"},
        {"AKQJT9876543", Judge::Straight, "A"},
        {"55 44 33", Judge::PairStraight, "5"},
        {"99 88 77 66 55", Judge::PairStraight, "9"},
        {"444 333", Judge::Airplane, "4"},
        {"777 666 555 444 333", Judge::Airplane, "7"},
        {"5555 4444", Judge::AirplaneWithSingles, "5"},
        {"AAA KKK QQQ JJJ", Judge::AirplaneWithSingles, "A"},
        {"222 AAA KKK QQQ", Judge::AirplaneWithSingles, "A"},
        {"777 666 555 444 333 9TJQK", Judge::AirplaneWithSingles, "7"},
        {"KKK QQQ 6666", Judge::AirplaneWithPairs, "K"},
        {"AA KK 99 88 666 555 444 333", Judge::AirplaneWithPairs, "6"},
    };
    // One judge serves all rows, so a result left over from the row before would show up here.
    CCardJude_3 judge;
    for (const auto& [text, type, key] : cases) {
        SCOPED_TRACE(text);
        const Judge::CardReturn result = judge.JudgeCardType(cardsOf(text));
        EXPECT_EQ(result.type, type);
        EXPECT_EQ(textOf({result.keyCard}), key);
        EXPECT_EQ(result.count, std::ssize(cardsOf(text)));
    }
}

TEST(Judge, RefusesWhatIsNoPlay) {
    CCardJude_3 judge;
    // Several of these miss by one condition. "KQJ987 444 333" has twelve cards, which would need
    // three triples with three wings, but it has two triples. "AA KK QQ 999 444 333" has three
    // triples and three pairs, but 9, 4 and 3 are not in a row.
    for (const char* text : {"",
                             "94",
                             "sB",
                             "ss",
                             "9955",
                             "6543",
                             "9999 5",
                             "Bs 999",
                             "2AKQJ",
                             "98764",
                             "22 AA KK",
                             "99 88 66",
                             "222 AAA",
                             "222 AAA 43",
                             "999 777",
                             "999 888 3",
                             "999 888 5543",
                             "9999 553 4",
                             "KQJ987 444 333",
                             "AA KK QQ 999 444 333",
                             "AKQJT98 555 444 333"}) {
        SCOPED_TRACE(text);
        // Judges a valid pair first, so that a refusal has to replace the type, key and count of
        // an earlier result.
        judge.JudgeCardType(cardsOf("33"));
        const Judge::CardReturn result = judge.JudgeCardType(cardsOf(text));
        EXPECT_EQ(result.type, Judge::Invalid);
        EXPECT_EQ(result.keyCard, Card(Card::Club, 11111));
        EXPECT_EQ(result.count, 0);
    }
}

TEST(Judge, ACopiedJudgementPointsAtItsOwnKey) {
    const Judge::CardReturn judged = CCardJude_3().JudgeCardType(cardsOf("9"));
    Judge::CardReturn assigned;
    assigned = judged;
    // keyRef points into the object that holds it. A plain memberwise copy would keep the address
    // of the source's keyCard, which dangles once the source is gone.
    EXPECT_EQ(judged.keyRef, &judged.keyCard);
    EXPECT_EQ(assigned.keyRef, &assigned.keyCard);
    EXPECT_EQ(assigned.keyCard, judged.keyCard);
}

TEST(Comparison, RanksByKeyWhileTheFollowCheckAlsoMindsTheType) {
    // The rank is 1, 0 or -1 by strength, and -4 where the plays cannot be ranked, such as a pair
    // on a single card. 98765 ranks above 44 333 because both have five cards and 9 beats 4, yet a
    // straight may not follow a triple with a pair. 7777 6666 may follow both KK QQ 3333 and K9
    // 444 333, once as four with two pairs and once as an airplane with single wings.
    const struct {
        const char* play;
        const char* last;
        int rank;
        bool follows;
    } cases[] = {
        {"Bs", "2222", 1, true},
        {"2222", "Bs", -1, false},
        {"9999", "5555", 1, true},
        {"5555", "9999", -1, false},
        {"5555", "AKQJT9876543", 1, true},
        {"AAA 3", "5555", -1, false},
        {"KK", "QQ", 1, true},
        {"QQ", "Q", -4, false},
        {"9", "9", 0, false},
        {"999 3", "A 888", 1, true},
        {"T98765", "76543", -4, false},
        {"94", "3333", -4, false},
        // Of one size but not of one type.
        {"98765", "44 333", 1, false},
        {"9999 43", "876543", 1, false},
        {"999 888", "55 44 33", 1, false},
        {"9999 44 33", "666 555 43", 1, false},
        // Cards that can be read two ways.
        {"7777 6666", "KK QQ 3333", 1, true},
        {"7777 6666", "K9 444 333", 1, true},
        {"9999 44 33", "7777 6666", 1, true},
        {"999 888 43", "7777 6666", 1, true},
        {"7777 6666", "66 55 44 33", 1, false},
        // Airplanes that the hints never offer.
        {"AAA KKK QQQ JJJ 6543", "TTT 999 888 777 6543", 1, true},
        {"AAA KKK QQQ JJJ 66 55 44 33", "TTT 999 888 777 66 55 44 33", 1, true},
    };
    CardCompare_3 comparison;
    for (const auto& [play, last, rank, follows] : cases) {
        SCOPED_TRACE(std::string(play) + " on " + last);
        EXPECT_EQ(comparison.CompareCard(cardsOf(play), cardsOf(last)), rank);
        EXPECT_EQ(mayFollow(cardsOf(play), cardsOf(last)), follows);
    }
}

TEST(FollowCheck, TakesCardsInAnyOrderAndLetsAnyPlayLead) {
    // The cards form a straight from 8 down to 4, one step above 7 down to 3, though neither is
    // given from high to low.
    EXPECT_TRUE(mayFollow(cardsOf("58467"), cardsOf("34567")));
    EXPECT_TRUE(mayFollow(cardsOf("sB"), {}));
    EXPECT_FALSE(mayFollow(cardsOf("94"), {}));
    EXPECT_FALSE(mayFollow({}, {}));
    // Two cards that form no play cannot be followed, not even by the rocket.
    EXPECT_FALSE(mayFollow(cardsOf("Bs"), cardsOf("94")));
}

} // namespace
