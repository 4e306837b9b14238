/*
 * Keeps a hand as a vector of cards that each carry their own position. Every removal ends in
 * playCardAtIndex and every addition in addCard, and both leave the stored indexes equal to the
 * positions. Lookups by card rely on that, because they return the stored index.
 */
#include "HandCards.h"

#include "FatalCheck.h"

#include <algorithm>

HandCards::HandCards(const CardList& cards) {
    _cards.reserve(cards.size());
    for (const Card& card : cards)
        addCard(card);
}

Card HandCards::cardAtIndex(unsigned index) const {
    CARDS_CHECK(index < _cards.size());
    return _cards[index].card;
}

bool HandCards::hasCard(const Card& card) const {
    return indexOfCard(card) >= 0;
}

int HandCards::indexOfCard(const Card& card) const {
    for (const CardInHand& held : _cards)
        if (held.card.isEqualTo(card))
            return static_cast<int>(held.index);
    // The signed result leaves room for -1, which hasCard tests for; positions themselves start at
    // 0.
    return -1;
}

Card HandCards::playCardAtIndex(unsigned index) {
    CARDS_CHECK(index < _cards.size());
    Card played = std::move(_cards[index].card);
    _cards.erase(_cards.begin() + index);
    reindex();
    return played;
}

// List each position once: with {2, 2} the second removal takes the card that has just moved into
// position 2.
CardList HandCards::playCardsAtIndex(const std::vector<unsigned>& indexes) {
    // From the back, so that no removal shifts a position still to come.
    std::vector<unsigned> backToFront = indexes;
    std::sort(backToFront.begin(), backToFront.end(), std::greater<>());

    CardList played;
    for (const unsigned index : backToFront)
        played.push_back(playCardAtIndex(index));
    return played;
}

void HandCards::playCard(const Card& card) {
    CARDS_CHECK(hasCard(card));
    playCardAtIndex(static_cast<unsigned>(indexOfCard(card)));
}

// Cards leave one at a time, so a card listed twice needs two copies in the hand.
void HandCards::playCards(const CardList& cards) {
    for (const Card& card : cards)
        playCard(card);
}

// The new card goes to the back with the next index, which is already right for AsGiven; in the
// other modes setOrder sorts it into place.
void HandCards::addCard(const Card& card) {
    _cards.emplace_back(card, static_cast<unsigned>(_cards.size()));
    setOrder(order);
}

void HandCards::setOrder(int mode) {
    order = mode;
    if (mode == AsGiven)
        return;
    const auto goesBefore = orderCompare(mode == Descending);
    std::sort(_cards.begin(), _cards.end(),
              [&](const CardInHand& a, const CardInHand& b) { return goesBefore(a.card, b.card); });
    reindex();
}

void HandCards::reindex() {
    unsigned position = 0;
    for (CardInHand& held : _cards)
        held.index = position++;
}

// Equal points must be settled before the last line. In ascending order two equal points would
// give false == false, so each card would go before the other, and std::sort forbids that.
std::function<bool(const Card&, const Card&)> HandCards::orderCompare(bool descending) {
    return [descending](const Card& a, const Card& b) {
        if (a.isSamePoint(b))
            return a.getColor() > b.getColor();
        return descending == (a.getPoint() > b.getPoint());
    };
}
