#pragma once

#include "Card.h"

// How the computer bids, for its own players and for a player in trusteeship alike.

// Rates a sorted 17-card hand by its jokers, twos, bombs and triples; any other list rates 0.
int handStrength(const CardList& cards);

// Level 1 is always worth it; levels 2, 3 and 4 take a strength of 2, 4 and 6; there is no other level.
bool isWorthBidding(int strength, int level);
