/*
 * Builds a fixed deck once and deals it by drawing a random place for each card. The constructor
 * fills the deck, shuffleAndDeal spreads it over the places, and getPlayerCard then hands out
 * copies. The same source values in the same order give the same deal.
 */
#include "CardDealer.h"

#include "CardLists.h"
#include "FatalCheck.h"

#include <cstdlib>
#include <ctime>
#include <utility>

CardDealer::CardDealer(Layout layout, RandomSource source) : layout(layout), source(std::move(source)) {
    LodingCard();
}

RandomSource CardDealer::seededFromClock() {
    srand48(std::time(nullptr));
    // The first value follows the seed too closely.
    lrand48();
    return lrand48;
}

void CardDealer::LodingCard() {
    const auto add = [this](int color, int point) {
        deck.insert(deck.end(), layout.decks, Card(color, point));
    };
    for (int color = Card::Diamond; color <= Card::Spade; ++color)
        for (int point = Card::Three; point <= Card::Two; ++point)
            add(color, point);
    add(Card::Diamond, Card::SmallJoker);
    add(Card::Diamond, Card::BigJoker);
}

void CardDealer::shuffleAndDeal() {
    // A card for which no place has room would be drawn for without end.
    CARDS_CHECK(deck.size() <= layout.hands * layout.handSize + layout.bottomSize);

    // Replaces the previous deal, so one dealer can deal repeatedly from its unchanged deck.
    places.assign(layout.hands + 1, {});
    for (const Card& card : deck) {
        std::size_t place = 0;
        do
            place = static_cast<std::size_t>(random(1.0, static_cast<double>(places.size())) - 1);
        while (!hasRoom(place));
        places[place].push_back(card);
    }
    for (CardList& cards : places)
        sortByPoint(cards);
}

int CardDealer::random(double low, double high) {
    // In single precision on purpose: a seed's deal depends on this rounding.
    constexpr float kDrawRange = 2147483648.0f;
    const float fraction = static_cast<float>(source()) / kDrawRange;
    // With four places the range is 1 to 4: a fraction of 0.5 gives 0.5 * 4 + 1 = 3, which the
    // deal turns into place 2.
    return static_cast<int>(static_cast<double>(fraction) * (high - low + 1) + low);
}

CardList CardDealer::getPlayerCard(unsigned place) const {
    return place < places.size() ? places[place] : CardList();
}

bool CardDealer::hasRoom(std::size_t place) const {
    // The bound is tested first, as a draw rounded up to high + 1 names a place past the end; the
    // deal then draws again.
    return place < places.size() &&
           places[place].size() < (place < layout.hands ? layout.handSize : layout.bottomSize);
}
