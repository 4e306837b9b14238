#pragma once

#include "CardDealer.h"

// The deal of the two-deck game for four players.
class FoursomeCardShuffle : public CardDealer {
public:
    // The places of getPlayerCard.
    enum PlayerIdx : unsigned { Hand0, Hand1, Hand2, Hand3, Bottom };

    // Reseeds the process's generator from the clock.
    FoursomeCardShuffle();

    // Sorts by point, highest first.
    static void sortVec(CardList* cards);
};
