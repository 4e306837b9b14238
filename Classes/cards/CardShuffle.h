#pragma once

#include "CardDealer.h"

// The deal of the three-player game: places 0 to 2 are the hands, place 3 the landlord's cards.
class CardShuffle : public CardDealer {
public:
    static constexpr unsigned kHands = 3;
    static constexpr unsigned kHandSize = 17;
    static constexpr unsigned kBottomSize = 3;
    static constexpr unsigned kBottom = kHands;

    // Reseeds the process's generator from the clock, so two deals within one second are the same.
    CardShuffle();
    // Leaves the process's generator alone.
    explicit CardShuffle(RandomSource source);

    // Sorts by point, highest first.
    static void SortVec(CardList* cards);
};
