#pragma once

#include "Card.h"

#include <cstddef>

// What several rules share about card lists.

// The fewest consecutive points that make a run of each kind.
inline constexpr std::size_t kShortestStraight = 5;
inline constexpr std::size_t kShortestPairStraight = 3;
inline constexpr std::size_t kShortestAirplane = 2;

// Sorts by point, highest first. The exact exchanges fix the order of equal points, and with it which
// colours the hints and the computer players pick: another sort gives other games for the same seed.
void sortByPoint(CardList& cards);

// The first two cards are the big and the small joker.
bool startsWithRocket(const CardList& cards);

// The list holds `size` cards from position `from` on, all of one point.
bool isSetAt(const CardList& cards, std::size_t from, std::size_t size);

CardList copyCards(const CardList& cards, std::size_t from, std::size_t size);

// Removes `size` cards from position `from` on and returns them.
CardList takeCards(CardList& cards, std::size_t from, std::size_t size);

void appendCards(CardList& cards, const CardList& more);

bool containsCard(const CardList& cards, const Card& card);
bool containsCards(const CardList& cards, const CardList& wanted);

// Removes, for each unwanted card, the first card of its colour and point, if there is one.
void removeCards(CardList& cards, CardList unwanted);
