#pragma once

#include "Card.h"

// Whether `play` may be put on `last`: it beats it, and it is a bomb, the rocket or of the same type. Cards
// that can be read two ways (77776666) count as either type. Any play may lead, which is to follow an
// empty `last`. Neither list needs to be sorted.
bool mayFollow(CardList play, CardList last);
