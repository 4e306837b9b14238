/*
 * Sets up the dealer for two decks: four hands of 25 and a bottom of 8 make 108 cards, twice a
 * full deck of 54.
 */
#include "FoursomeCardShuffle.h"

#include "CardLists.h"

namespace {

constexpr std::size_t kDecks = 2;
constexpr std::size_t kHands = 4;
constexpr std::size_t kHandSize = 25;
constexpr std::size_t kBottomSize = 8;

} // namespace

FoursomeCardShuffle::FoursomeCardShuffle()
    : CardDealer({kDecks, kHands, kHandSize, kBottomSize}, seededFromClock()) {}

void FoursomeCardShuffle::sortVec(CardList* cards) {
    sortByPoint(*cards);
}
