/*
 * Tests the rules of the practice server without any network: bidding, following, scoring,
 * settling, dealing and the pacing of events. Hands and moves are written as short card texts that
 * cardsOf() turns into cards, and game.turn() decides who makes the next move. Random parts run
 * from fixed seeds, except where the lack of a seed is itself the subject.
 */
#include "practice_server/Books.h"
#include "practice_server/ComputerPlayer.h"
#include "practice_server/Pace.h"
#include "support/CardText.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

using namespace practice;
using namespace testing;

namespace {

// Seat 0 is landlord, as nobody calls.
Game gameOf(const PerSeat<std::string_view>& hands) {
    // No landlord's cards are dealt, so every hand stays exactly as written and may have any
    // length.
    Game game(Deal{{cardsOf(hands[0]), cardsOf(hands[1]), cardsOf(hands[2])}});
    for (const int seat : kAllSeats)
        game.bid(seat, false);
    return game;
}

// Plays parted by blanks; "-" is a pass.
void playOut(Game& game, const std::string& moves) {
    std::istringstream list(moves);
    // The text names no seats, since each move is made for whoever's turn it is. After two passes
    // the lead is back with the last player who laid cards.
    for (std::string move; list >> move;)
        ASSERT_TRUE(move == "-" ? game.pass(game.turn()) : game.play(game.turn(), cardsOf(move))) << move;
}

TEST(GameTest, BiddingFindsTheLandlordAndTheMultiplier) {
    // Seat 1 bids first.
    const struct {
        std::string_view answers;
        int landlord, multiplier;
    } cases[] = {
        {"nnn", 1, 1},  {"ynn", 1, 1},  {"nny", 0, 1},   {"yynn", 2, 2},  {"ynyy", 1, 4},
        {"yyyy", 1, 8}, {"yyyn", 0, 4}, {"nyyny", 2, 4}, {"nyyyn", 0, 2}, // who declined to call cannot grab
    };
    // In "ynyy" seat 1 calls, seat 2 declines, seat 0 grabs for 2 and seat 1 grabs back for 4, so
    // seat 1 is landlord at 4. The first call does not double; each grab does.
    for (const auto& [answers, landlord, multiplier] : cases) {
        SCOPED_TRACE(answers);
        Game game({.landlordCards = cardsOf("345"), .firstBidder = 1});
        for (const char answer : answers) {
            // Before every answer the landlord must still be open, and a bid from the seat after
            // the one to move must be refused without disturbing the turn.
            EXPECT_FALSE(game.isLandlord(landlord));
            EXPECT_FALSE(game.bid(nextSeat(game.turn()), true));
            ASSERT_TRUE(game.bid(game.turn(), answer == 'y'));
        }
        EXPECT_TRUE(game.isLandlord(landlord));
        // The hands were dealt empty, so these three are the landlord's cards and show that they
        // were handed over.
        EXPECT_EQ(game.hand(landlord).size(), 3u);
        EXPECT_EQ(game.multiplier(), multiplier);
    }
}

TEST(GameTest, AFollowMustBeHigherAndOfTheSameType) {
    Game game = gameOf({"555443", "6789T33344KKK22", "A"});
    playOut(game, "55544");
    // Five cards in a row are another type than three with a pair. 33344 has the right type but a
    // lower three, and KKK22 wins by its kings. The refused plays leave the turn with seat 1.
    EXPECT_FALSE(game.play(1, cardsOf("6789T")));
    EXPECT_FALSE(game.play(1, cardsOf("33344")));
    EXPECT_TRUE(game.play(1, cardsOf("KKK22")));
}

TEST(GameTest, CountsBombsAndTheSpring) {
    const struct {
        std::string moves;
        bool landlordWon;
        int multiplier;
    } cases[] = {
        {"3 - - 5555 - - Bs", true, 8},        // two bombs and a spring
        {"3 4 - 5555 - - Bs", true, 4},        // a farmer played
        {"3 4 - - 99", false, 2},              // the landlord only led
        {"3 - - 5 - 6 - - 7 - - 8", false, 1}, // the landlord played twice
        {"3 4 6 - - 7 - - 8", false, 1},       // the other farmer played too
    };
    for (const auto& [moves, landlordWon, multiplier] : cases) {
        SCOPED_TRACE(moves);
        Game game = gameOf({"35555Bs", "499", "678"});
        // In "3 4 6 - - 7 - - 8" seat 0 leads 3, seat 1 plays 4 and seat 2 plays 6; both others
        // pass twice while seat 2 gets rid of 7 and 8. Both farmers have played, so nothing is
        // doubled.
        playOut(game, moves);
        EXPECT_EQ(game.phase(), Game::Phase::Over);
        EXPECT_EQ(game.landlordWon(), landlordWon);
        EXPECT_EQ(game.multiplier(), multiplier);
    }
}

TEST(GameTest, ComputerPlayersMoveLegallyFromEverySeat) {
    // The fixed seed and the default-constructed generator repeat the same 300 games on each run,
    // so the round printed with a failure can be found again.
    Dealer dealer(7);
    const RandomSource random = std::minstd_rand();
    for (int round = 0; round < 300; ++round) {
        Game game(dealer.deal());
        while (game.phase() == Game::Phase::Bidding)
            game.bid(game.turn(), computerBid(game));
        while (game.phase() == Game::Phase::Playing) {
            const CardList move = computerPlay(game, random);
            ASSERT_TRUE(move.empty() ? game.pass(game.turn()) : game.play(game.turn(), move)) << round;
        }
    }
}

TEST(BooksTest, WinnersPayTheCommissionRoundedUp) {
    // With a stake of 101 and 5 percent, a farmer's commission is 5.05, rounded up to 6, which
    // leaves 95. At multiplier 2 the landlord wins 404 and pays 20.2, rounded up to 21, which
    // leaves 383. The losers pay the bare stake.
    const Room room{"", 101, 0, 0.05f};
    const Settlement farmersWin = settleGame(room, 1, 1, false);
    EXPECT_EQ(farmersWin.announced, 101);
    EXPECT_THAT(farmersWin.changes, ElementsAre(95, -202, 95));

    const Settlement landlordWins = settleGame(room, 2, 2, true);
    EXPECT_EQ(landlordWins.announced, 404);
    EXPECT_THAT(landlordWins.changes, ElementsAre(-202, -202, 383));
}

TEST(DealerTest, DealsTheWholeDeckSortedAndEvenly) {
    constexpr int kDeals = 2000;
    Dealer dealer(1);
    PerSeat<int> rockets{}, firstBids{};
    for (int round = 0; round < kDeals; ++round) {
        const Deal deal = dealer.deal();
        std::set<std::string> deck;
        for (const Card& card : deal.landlordCards)
            deck.insert(card.description());
        for (const int seat : kAllSeats) {
            const CardList& hand = deal.hands[seat];
            ASSERT_EQ(hand.size(), 17u);
            ASSERT_TRUE(std::ranges::is_sorted(hand, std::greater(), &Card::getPoint));
            // Hands are sorted downwards and only the other joker ranks above the small one, so it
            // is the second card just when the hand holds both.
            rockets[seat] += hand[1].getPoint() == Card::SmallJoker;
            for (const Card& card : hand)
                deck.insert(card.description());
        }
        // The set drops duplicates: 3 * 17 + 3 cards give 54 entries only if no card is dealt
        // twice.
        ASSERT_EQ(deck.size(), 54u);
        ++firstBids[deal.firstBidder];
    }
    // A hand holds both jokers in 17/54 * 16/53 of the deals, which is 190 of these.
    EXPECT_THAT(rockets, Each(AllOf(Gt(140), Lt(240))));
    // An even share would be about 667 of the 2000 deals; more than 500 is asked of each seat.
    EXPECT_THAT(firstBids, Each(Gt(kDeals / 4)));
}

TEST(DealerTest, RepeatsItselfOnlyWithASeed) {
    const auto sameDeal = [](std::optional<uint32_t> seed) {
        return Dealer(seed).deal().hands == Dealer(seed).deal().hands;
    };
    EXPECT_TRUE(sameDeal(5));
    EXPECT_FALSE(sameDeal(std::nullopt));
}

TEST(PaceTest, LetsABurstThroughAndThenOneForEachInterval) {
    using namespace std::chrono_literals;
    const Rate rate{.burst = 3, .interval = 1000ms};
    // Milliseconds after the start, and whether an event then is let through.
    const std::pair<int, bool> events[] = {
        {0, true},    {0, true},     {0, true},    {0, false},   {999, false}, {1000, true},  {1000, false},
        {2500, true}, {2600, false}, {9000, true}, {9000, true}, {9000, true}, {9000, false},
    };
    // Three pass at once and each second gives one back, up to three. By 2500 one and a half have
    // returned since 1000, so one event passes and the half left over is not enough at 2600. The
    // long rest until 9000 restores three, not six.
    Pace pace;
    const auto start = Pace::Clock::now();
    for (const auto& [at, admitted] : events)
        EXPECT_EQ(pace.admit(rate, start + std::chrono::milliseconds(at)), admitted) << at;
    // A burst of zero admits nothing, even when the interval is zero as well.
    EXPECT_FALSE(Pace().allows({.burst = 0, .interval = 0ms}));
}

} // namespace
