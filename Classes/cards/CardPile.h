#pragma once

#include "Card.h"

#include <utility>

// A stack of cards; its top is the end of the list.
class CardPile {
public:
    explicit CardPile(CardList cards) : _cards(std::move(cards)) {}

    bool empty() const { return _cards.empty(); }
    int cardsCount() const { return static_cast<int>(_cards.size()); }
    const CardList& cards() const { return _cards; }
    bool hasCard(const Card& card) const;

    // Stops the process when the pile is empty.
    Card popCard();
    void pushCard(const Card& card) { _cards.push_back(card); }

private:
    CardList _cards;
};
