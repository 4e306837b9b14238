/*
 * Searches a pile for a card and takes cards off its end.
 */
#include "CardPile.h"

#include "CardLists.h"
#include "FatalCheck.h"

bool CardPile::hasCard(const Card& card) const {
    return containsCard(_cards, card);
}

Card CardPile::popCard() {
    CARDS_CHECK(!empty());
    Card top = std::move(_cards.back());
    _cards.pop_back();
    return top;
}
