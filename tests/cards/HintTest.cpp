/*
 * Tests the hints offered for a hand against the last play, and the computer player that acts on
 * them. A table fixes the hints and their order for chosen hands, and a random run then checks
 * that hints can be formed from the hand and pass mayFollow. The order is part of the behaviour,
 * because HondCard plays the first hint.
 */
#include "cards/CardAI.h"
#include "cards/FollowCheck.h"
#include "support/CardText.h"
#include "support/RandomPlays.h"

#include <gtest/gtest.h>

namespace {

TEST(Hints, ComeInTheirFixedOrder) {
    // For "Bs 9999 53" on "5" the rocket and the bomb lead, then single cards from high to low,
    // with each nine its own hint; the 5 is missing because equal points do not beat it.
    const struct {
        const char* hand;
        const char* last;
        const char* hints;
    } cases[] = {
        {"Bs 953", "", "3"},
        {"", "", "3"},
        {"Bs", "94", ""},
        {"Bs 9999 53", "5", "Bs 9999 B s 9 9 9 9"},
        {"KKK 6", "33", "KK KK"},
        {"KKKK 555", "777", "KKKK KKK KKK"},
        {"Bs 2222 9999 4444", "8888", "Bs 2222 9999"},
        {"2222", "Bs", ""},
        {"7777 3", "876543", "7777"},
        // Kickers spare the rocket and larger sets, unless nothing else is left.
        {"Bs 999 55 3", "444 3", "Bs 9993"},
        {"KKK 999 73", "444 3", "KKK7 KKK3 9997 9993"},
        {"999 55", "444 3", "9995 9995"},
        {"Bs 999", "444 3", "Bs 999B 999s"},
        {"KKK 999 55", "444 33", "KKK55 99955"},
        {"KKK 999", "444 33", "KKK99 999KK"},
        {"K 9999 7654", "8888 43", "9999 9999K7 999965"},
        {"KK 9999 77 55", "8888 44 33", "9999 9999KK77"},
        {"2AKQJTT98 6", "87654", "AKQJT KQJT9 QJT98"},
        {"22 AA KKK QQ JJ", "55 44 33", "AAKKQQ KKQQJJ"},
        {"Bs 2222 KKK QQQ", "777 666", "Bs 2222 KKKQQQ"},
        {"222 AAA KKK", "777 666", "AAAKKK"},
        // Wings come from the low end and never from an airplane found so far.
        {"A KKK QQQ 953", "777 666 43", "KKKQQQ35"},
        {"KKK QQQ JJJ", "777 666 43", "KKKQQQJJ"},
        {"AA KKK QQQ 99 555 3", "777 666 44 33", "KKKQQQ5599"},
        {"QQQ JJJJ 55 4", "888 777 44 33", "JJJJ"},
    };
    CardAuto_3 generator;
    for (const auto& [hand, last, hints] : cases)
        EXPECT_EQ(textOf(generator.JudgeCanBe(cardsOf(hand), cardsOf(last))), hints)
            << hand << " on " << last;
}

TEST(Hints, RunsTakeThePointsFirstCardsAndPairWingsTheLastOnes) {
    CardAuto_3 generator;
    EXPECT_EQ(generator.JudgeCanBe(cardsOf("99 8 777 6 5"), cardsOf("76543")),
              std::vector<CardList>{cardsOf("98765")});

    // The colours tell equal points apart. Of the three fives the club and the heart are taken and
    // the spade stays behind; wings start at the low end, so the fives stand before the nines.
    CardList withWings = cardsOf("KKK QQQ");
    appendCards(withWings, {{Card::Club, 5}, {Card::Heart, 5}, {Card::Heart, 9}, {Card::Spade, 9}});
    EXPECT_EQ(generator.JudgeCanBe(cardsOf("KKK QQQ 99 555"), cardsOf("777 666 44 33")),
              std::vector<CardList>{withWings});
}

TEST(Hints, EveryHintComesFromTheHandAndMayFollow) {
    RandomPlays random(1);
    CardAuto_3 generator;
    CCardJudge::TypeSet typesOffered;
    for (int round = 0; round < 6000; ++round) {
        // lowest cycles from Three to Three + 8. Even rounds limit the hand to seven neighbouring
        // points, which makes sets and runs likelier than the full range does.
        const int lowest = Card::Three + round % 9;
        const CardList hand = round % 2 ? random.hand(20) : random.hand(20, lowest, lowest + 6);
        const CardList last = random.play();
        for (const CardList& hint : generator.JudgeCanBe(hand, last)) {
            // The sizes add up to the hand again only if each card of the hint could be taken out
            // of it.
            CardList rest = hand;
            removeCards(rest, hint);
            ASSERT_EQ(rest.size() + hint.size(), hand.size()) << textOf(hint) << " from " << textOf(hand);
            ASSERT_TRUE(mayFollow(hint, last)) << textOf(hint) << " on " << textOf(last);
            typesOffered.set(generator.GetCardJudge()->JudgeCardType(hint).type);
        }
    }
    // Guards the loop itself: a type that was never offered would have gone unchecked. Fewer
    // rounds or another seed can therefore fail here.
    EXPECT_TRUE(typesOffered.all());
}

TEST(Trusteeship, PlaysTheFirstHintOutOfItsHand) {
    CardAI player;
    player.Create(1, cardsOf("Bs 99 53"));
    // HondCard takes what it plays out of the hand. Without the 3, the rocket is the first hint on
    // a 4, and the remaining 99 5 has nothing for a pair of kings.
    EXPECT_EQ(textOf(player.HondCard({})), "3");
    EXPECT_EQ(textOf(player.HondCard(cardsOf("4"))), "Bs");
    EXPECT_EQ(textOf(player.HondCard(cardsOf("KK"))), "");
    // The heart nine leaves; the club five is not in the hand and changes nothing, so the spade
    // nine and the spade five remain.
    player.Dele({{Card::Heart, 9}, {Card::Club, 5}});
    EXPECT_EQ(player.hand, cardsOf("95"));
}

} // namespace
