#pragma once

#include "Card.h"

#include <functional>
#include <utility>
#include <vector>

struct CardInHand {
    CardInHand(Card card, unsigned index) : card(std::move(card)), index(index) {}

    Card card;
    unsigned index;
};

// A player's hand as the table shows it. After every change, each card's index is its position.
// Asking for a position past the end, or playing a card that the hand lacks, stops the process.
class HandCards {
public:
    // Order modes; any other value sorts like Ascending.
    enum Order : int { Descending = -1, AsGiven = 0, Ascending = 1 };

    explicit HandCards(const CardList& cards);

    const std::vector<CardInHand>& cards() const { return _cards; }
    Card cardAtIndex(unsigned index) const;
    bool hasCard(const Card& card) const;
    // -1 when the hand lacks the card.
    int indexOfCard(const Card& card) const;

    Card playCardAtIndex(unsigned index);
    // Returns the cards from the highest position down.
    CardList playCardsAtIndex(const std::vector<unsigned>& indexes);
    void playCard(const Card& card);
    void playCards(const CardList& cards);
    void addCard(const Card& card);

    void setOrder(int mode);
    int getOrder() const { return order; }
    void reindex();

    // Orders by point; within a point the higher colour goes first in both directions.
    static std::function<bool(const Card&, const Card&)> orderCompare(bool descending);

private:
    std::vector<CardInHand> _cards;
    int order = AsGiven;
};
