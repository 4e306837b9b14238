/*
 * Sets up the shared dealer with one deck: 3 * 17 + 3 = 54 places for 54 cards.
 */
#include "CardShuffle.h"

#include "CardLists.h"

#include <utility>

CardShuffle::CardShuffle() : CardShuffle(seededFromClock()) {}

CardShuffle::CardShuffle(RandomSource source)
    : CardDealer({1, kHands, kHandSize, kBottomSize}, std::move(source)) {}

void CardShuffle::SortVec(CardList* cards) {
    sortByPoint(*cards);
}
