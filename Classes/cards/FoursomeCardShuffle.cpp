#include "FoursomeCardShuffle.h"

#include "CardLists.h"

namespace {

constexpr std::size_t Decks = 2;
constexpr std::size_t Hands = 4;
constexpr std::size_t HandSize = 25;
constexpr std::size_t BottomSize = 8;

} // namespace

FoursomeCardShuffle::FoursomeCardShuffle()
    : CardDealer({Decks, Hands, HandSize, BottomSize}, seededFromClock()) {}

void FoursomeCardShuffle::sortVec(CardList* cards) {
    sortByPoint(*cards);
}
