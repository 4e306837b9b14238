#include "cards/CardAI.h"
#include "cards/FollowCheck.h"
#include "support/CardText.h"
#include "support/ComputerGame.h"
#include "support/RandomPlays.h"

#include <gtest/gtest.h>

namespace {

enum Seat { Self, Other, Human };

// Who the landlord is and how many cards the two others hold.
struct Situation {
    Seat landlord = Human;
    int otherCards = 10;
    int humanCards = 10;
};

// Draws that pick each category of a small-first lead.
constexpr long kNoCategory = 0;
constexpr long kSingles = 15;
constexpr long kTriples = 200;
constexpr long kStraights = 600;
constexpr long kPairs = 850;

// The player under test, whose draws are given in advance, with its two neighbours.
class Table final : public playerCardsDelegate {
public:
    explicit Table(const CardList& hand, Situation situation = {}, std::vector<long> draws = {})
        : humanCards(situation.humanCards), draws(std::move(draws)) {
        player.setDelegate(this);
        player.setLandlord(situation.landlord == Self);
        player.init(hand);
        other.setDelegate(this);
        other.setLandlord(situation.landlord == Other);
        other.init(copyCards(cardsOf("AKQJT9876543"), 0, situation.otherCards));
    }

    CardAdvAI* getAI1() override { return &player; }
    CardAdvAI* getAI2() override { return &other; }
    int getLocalCardSize() override { return humanCards; }

    CardList move(const CardList& last = {}, bool fromPartner = false) {
        const int before = player.getCardsSize();
        CardList out;
        player.getCards(last, out, fromPartner);
        EXPECT_EQ(player.getCardsSize(), before - std::ssize(out));
        return out;
    }

    // Leads until the hand is empty, and expects every draw to be used.
    std::string leadAll() {
        std::vector<CardList> moves;
        while (player.getCardsSize() > 0)
            moves.push_back(move());
        EXPECT_EQ(drawn, draws.size());
        return textOf(moves);
    }

private:
    int humanCards;
    std::vector<long> draws;
    std::size_t drawn = 0;
    CardAdvAI player{[this] { return draws.at(drawn++); }};
    CardAdvAI other;
};

template <class Player>
std::string levelsAccepted(const CardList& hand, int strength) {
    Player player;
    player.DistributionalPointCount(hand);
    EXPECT_EQ(player.strength, strength);
    std::string levels;
    for (int level = 0; level <= 5; ++level)
        if (player.GrabTheLandlord(level))
            levels += std::to_string(level);
    return levels;
}

TEST(Bidding, BothPlayersBidByTheStrengthOfSeventeenCards) {
    const struct {
        const char* hand;
        int strength;
        const char* levels;
    } cases[] = {
        {"2 AAA KK QQ JJ 99 77 543", 0, "1"},
        {"s AA KK QQ JJ 99 77 6543", 1, "1"},
        {"22 AA KK QQ JJ 99 76543", 2, "12"},
        {"222 AA KK QQ JJ 99 6543", 3, "12"},
        {"2222 KK QQ JJ 99 76543", 4, "123"},
        {"KKKK QQQ 999 777 6543", 5, "123"},
        {"Bs 22 KK QQ JJ 99 76543", 6, "1234"},
        {"Bs 22 KKKK 999 777 543", 10, "1234"},
        {"Bs 2222 KKKK", 0, "1"},
    };
    for (const auto& [hand, strength, levels] : cases) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(levelsAccepted<CardAdvAI>(cardsOf(hand), strength), levels);
        EXPECT_EQ(levelsAccepted<CardAI>(cardsOf(hand), strength), levels);
    }
}

TEST(ComputerPlayer, DrawsItsCategoryFromThousandths) {
    const std::pair<long, int> cases[] = {{0, 2},   {14, 2},  {15, 8},  {199, 8}, {200, 3}, {599, 3},
                                          {600, 5}, {849, 5}, {850, 7}, {999, 7}, {1015, 8}};
    for (const auto& entry : cases)
        EXPECT_EQ(CardAdvAI([&] { return entry.first; }).gettype(), entry.second) << entry.first;
}

TEST(ComputerPlayer, LeadsToSuitTheOthersCardCounts) {
    const struct {
        const char* hand;
        Situation situation;
        std::vector<long> draws;
        const char* leads;
    } cases[] = {
        // Big-first, since an opponent is about to go out.
        {"Bs 2222 AA K 999 76543", {Self, 10, 2}, {}, "999K 76543 AA 2222 Bs"},
        {"2 AKQJT 88 77 66 3", {Self, 1, 10}, {}, "887766 AKQJT 3 2"},
        {"AA QQ 999 888 66 43", {Human, 10, 1}, {}, "99988866QQ AA 3 4"},
        {"AA Q 999 888 43", {Other, 2, 10}, {}, "99988834 AA Q"},
        {"AA 999 888 3", {Other, 2, 10}, {}, "999888 AA 3"},
        // Small-first draws until a category has a group, and keeps the bombs to the end.
        {"AA K 999 76543", {Self}, {kNoCategory, kTriples, kPairs, kSingles, kStraights}, "999AA K 76543"},
        {"AKQJT 88 77 66", {}, {kStraights, kStraights}, "887766 AKQJT"},
        {"Bs 9999 5555 33", {}, {kPairs}, "33 5555 9999 Bs"},
        // A farmer feeds a partner who is about to go out, even when the landlord is too.
        {"K 99 4", {Human, 1, 1}, {kPairs}, "4 K 99"},
        {"KK 99 4", {Other, 10, 2}, {kSingles}, "99 KK 4"},
    };
    for (const auto& [hand, situation, draws, leads] : cases)
        EXPECT_EQ(Table(cardsOf(hand), situation, draws).leadAll(), leads);
}

TEST(ComputerPlayer, FollowsWithItsLowestGroupThatFits) {
    constexpr bool kFromPartner = true;
    const struct {
        const char* hand;
        const char* last;
        const char* move;
        bool fromPartner = false;
        Situation situation = {};
    } cases[] = {
        {"A 99 7 4", "5", "7"},
        {"AA 99 7 44", "55", "99"},
        {"AA 99 7 4", "7", ""},
        {"AKQJT9 76543", "87654", ""},
        {"AKQJT 87654", "76543", "87654"},
        {"KKK 999 7 55 3", "666 4", "9997"},
        {"KKK 999 7 55 3", "666 44", "99955"},
        {"KKK 999 7 55 3", "666 8", ""},
        {"KKK 999 7 55 3", "666", ""},
        {"KK QQ JJ 5 3", "55 44 33", ""},
        {"KKK QQQ 5 3", "444 333", ""},
        {"QJT98 4 3", "99 88 77 66 55", ""},
        // A partner's high cards and triples stand.
        {"AA 99 4", "QQ", "AA", kFromPartner},
        {"AA 99 4", "KK", "", kFromPartner},
        {"AKQJT 5 3", "KQJT9", "", kFromPartner},
        {"KKK 9 4", "555 3", "", kFromPartner},
        // Bombs wait for the last two groups, and then spare nobody.
        {"9999 4 3", "K", ""},
        {"9999 4", "K", "9999", kFromPartner},
        {"9999 4", "99 88 77 66 55", "9999"},
        {"KKKK 5555", "9999", "KKKK"},
        {"Bs 5555", "333", "Bs"},
        {"2222 4", "Bs", ""},
        // Groups are broken only against a watched player who is about to go out.
        {"99 888 3", "55", "88", false, {Other, 2, 10}},
        {"K 99 3", "5", "9", false, {Self, 10, 1}},
        {"K 99 3", "5", "K", false, {Self, 1, 10}},
        {"K 99 3", "5", "K", kFromPartner, {Human, 10, 1}},
    };
    for (const auto& [hand, last, move, fromPartner, situation] : cases)
        EXPECT_EQ(textOf(Table(cardsOf(hand), situation).move(cardsOf(last), fromPartner)), move)
            << hand << " on " << last;
}

TEST(ComputerPlayer, PutsLeftOverCardsBackInTheirPlace) {
    Table table(cardsOf("KKK Q 888 555 3"), {Human, 10, 2});
    EXPECT_EQ(textOf(table.move(cardsOf("666"))), "");
    EXPECT_EQ(table.move(cardsOf("77")), (CardList{{Card::Heart, 8}, {Card::Club, 8}}));
    EXPECT_EQ(table.leadAll(), "5553 KKK8 Q");
}

TEST(ComputerPlayer, WithoutCardsItLeavesTheMoveAlone) {
    CardList out = cardsOf("3");
    CardAdvAI().getCards({}, out, false);
    EXPECT_EQ(textOf(out), "3");
}

// A person leads plays that no computer player does, such as fours with kickers and long pair straights.
TEST(ComputerPlayer, AnswersAnyPlayLegally) {
    RandomPlays random(2);
    for (int round = 0; round < 6000; ++round) {
        const CardList last = random.play();
        const CardList move = Table(random.hand(5 + round % 16), {Human, 3, 1 + round % 3}).move(last);
        ASSERT_TRUE(move.empty() || mayFollow(move, last)) << textOf(move) << " on " << textOf(last);
    }
}

TEST(ComputerPlayer, WholeGamesEndWithLegalMovesAndNoCardLost) {
    // Every trick takes at least one card, and after each play come at most two passes.
    constexpr int kMostTurns = 54 * 3;
    ComputerGame game(3);
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        auto hands = game.deal();
        for (int turn = 0; !game.isOver(); ++turn) {
            ASSERT_LT(turn, kMostTurns);
            const unsigned seat = game.seatToMove();
            const CardList last = game.playToBeat();
            const CardList move = game.move();
            ASSERT_TRUE(move.empty() ? !last.empty() : mayFollow(move, last))
                << textOf(move) << " on " << textOf(last);

            const auto left = std::ssize(hands[seat]) - std::ssize(move);
            removeCards(hands[seat], move);
            ASSERT_EQ(std::ssize(hands[seat]), left);
            ASSERT_EQ(game.cardsLeft(seat), left);
        }
    }
}

} // namespace
