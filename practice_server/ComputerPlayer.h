#pragma once

#include "cards/RandomSource.h"
#include "practice_server/Game.h"

// What is done for the seat in turn when no person decides. No cards means a pass.
namespace practice {

bool computerBid(const Game& game);
CardList computerPlay(const Game& game, const RandomSource& random);

// For a person who stays silent: a pass or, where that is not allowed, the lowest card.
CardList leastPlay(const Game& game);

} // namespace practice
