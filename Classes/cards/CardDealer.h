#pragma once

#include "Card.h"
#include "RandomSource.h"

#include <cstddef>
#include <vector>

// What the three-player and the four-player deal share: the deck, and its deal into the places, which
// are the hands followed by the landlord's cards.
class CardDealer {
public:
    // Appends the deck in its fixed order: colour by colour from the three to the two, then the jokers.
    void LodingCard();

    // Takes the deck in order and draws places for each card until one has room; then sorts each place.
    void shuffleAndDeal();

    // One draw from low to high. Once in some 30 million draws, rounding makes it high + 1.
    int random(double low, double high);

    // Empty for a place that does not exist.
    CardList getPlayerCard(unsigned place) const;

protected:
    struct Layout {
        std::size_t decks;
        std::size_t hands;
        std::size_t handSize;
        std::size_t bottomSize;
    };

    CardDealer(Layout layout, RandomSource source);
    ~CardDealer() = default;

    // The process's generator, freshly seeded from the clock.
    static RandomSource seededFromClock();

private:
    bool hasRoom(std::size_t place) const;

    Layout layout;
    RandomSource source;
    CardList deck;
    std::vector<CardList> places;
};
