/*
 * Checks how cards are sorted, drawn and dealt, for three players with one deck and for four with
 * two. Fixed seeds make a deal repeatable, and placesOf turns it into text so that two deals can
 * be compared as strings. The order matters: seed first, then deal, then read the places.
 */
#include "cards/CardShuffle.h"
#include "cards/FoursomeCardShuffle.h"
#include "support/CardText.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

namespace {

using testing::Each;
using testing::ElementsAre;

// Each place's points, then its colours.
std::vector<std::string> placesOf(const CardShuffle& shuffle) {
    std::vector<std::string> places;
    for (unsigned place = 0; place <= CardShuffle::kBottom; ++place) {
        const CardList cards = shuffle.getPlayerCard(place);
        places.push_back(textOf(cards) + '/');
        for (const Card& card : cards)
            places.back() += "dchs"[card.getColor()];
    }
    return places;
}

TEST(Deal, TheSortMovesEqualPointsOnlyByExchange) {
    CardList cards{{Card::Club, 9}, {Card::Heart, 9}, {Card::Spade, 14}};
    // A stable sort would keep the club nine first. Here the ace changes places with the card at
    // the front, the club nine, which so lands behind the heart nine.
    CardShuffle::SortVec(&cards);
    EXPECT_EQ(cards, (CardList{{Card::Spade, 14}, {Card::Heart, 9}, {Card::Club, 9}}));
}

TEST(Deal, ASeedFixesEveryCard) {
    CardShuffle shuffle;
    srand48(2024);
    shuffle.shuffleAndDeal();
    EXPECT_THAT(placesOf(shuffle),
                ElementsAre("Bs2AKKQJJJJT87665/ddscscddchshhshds", "22AKKQT9988764333/dcshdsscdscccccsh",
                            "2AQQTT99776555443/hhchdchshdschdhsd", "A84/ddd"));
    EXPECT_TRUE(shuffle.getPlayerCard(4).empty());
}

TEST(Deal, ADrawThatRoundsUpIsAMiss) {
    constexpr long kHighestDraw = 0x7fffffff;
    EXPECT_EQ(CardShuffle([] { return kHighestDraw; }).random(1.0, 4.0), 5);

    const auto dealWith = [](RandomSource source) {
        CardShuffle shuffle(std::move(source));
        srand48(1);
        shuffle.shuffleAndDeal();
        return placesOf(shuffle);
    };
    // Odd calls return the highest draw and even calls the next lrand48 number, so a miss uses up
    // nothing from the seeded sequence. The two deals agree if each miss is simply drawn again.
    const auto everyOtherMisses = [draws = 0]() mutable { return ++draws % 2 ? kHighestDraw : lrand48(); };
    EXPECT_EQ(dealWith(everyOtherMisses), dealWith(lrand48));
}

TEST(Deal, FourPlayersShareTwoDecksEvenWhenDealtAgain) {
    FoursomeCardShuffle shuffle;
    shuffle.shuffleAndDeal();
    shuffle.shuffleAndDeal();

    std::vector<std::size_t> sizes;
    std::map<std::string, int> copies;
    // Goes one past the bottom, where the place must be empty: 4 * 25 + 8 = 108 cards, two decks
    // of 54. The second deal must replace the first one, not add to it.
    for (unsigned place = 0; place <= FoursomeCardShuffle::Bottom + 1; ++place) {
        sizes.push_back(shuffle.getPlayerCard(place).size());
        for (const Card& card : shuffle.getPlayerCard(place))
            ++copies[card.description()];
    }
    EXPECT_THAT(sizes, ElementsAre(25, 25, 25, 25, 8, 0));
    EXPECT_THAT(copies, Each(testing::Pair(testing::_, 2)));
}

} // namespace
