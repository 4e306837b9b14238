/*
 * Sorts, searches, copies and removes cards in plain lists for the rules that share them. The
 * functions keep no state; positions count from the front, and those that look for sets expect
 * equal points side by side.
 */
#include "CardLists.h"

#include <algorithm>

namespace {

// The wild-card state belongs to the position and stays there.
void exchangeFaces(Card& a, Card& b) {
    const Card::Color color = a.getColor();
    const Card::Point point = a.getPoint();
    a.setColor(b.getColor());
    a.setPoint(b.getPoint());
    b.setColor(color);
    b.setPoint(point);
}

} // namespace

void sortByPoint(CardList& cards) {
    // Equal points are not exchanged with each other, yet their order can change: diamond 5, spade
    // 5, 9 becomes 9, spade 5, diamond 5. Writing i + 1 avoids an underflow on an empty list.
    for (std::size_t i = 0; i + 1 < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i].getPoint() < cards[j].getPoint())
                exchangeFaces(cards[i], cards[j]);
}

bool startsWithRocket(const CardList& cards) {
    return cards.size() >= 2 && cards[0].getPoint() == Card::BigJoker &&
           cards[1].getPoint() == Card::SmallJoker;
}

bool isSetAt(const CardList& cards, std::size_t from, std::size_t size) {
    // A set reaching past the end is refused before any card is read; a size of 0 within the list
    // counts as a set.
    if (from + size > cards.size())
        return false;
    for (std::size_t i = from + 1; i < from + size; ++i)
        if (!cards[i].isSamePoint(cards[from]))
            return false;
    return true;
}

// The range is not checked, so from + size must not exceed the list's size.
CardList copyCards(const CardList& cards, std::size_t from, std::size_t size) {
    return CardList(cards.begin() + from, cards.begin() + from + size);
}

CardList takeCards(CardList& cards, std::size_t from, std::size_t size) {
    CardList taken = copyCards(cards, from, size);
    cards.erase(cards.begin() + from, cards.begin() + from + size);
    return taken;
}

void appendCards(CardList& cards, const CardList& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

bool containsCard(const CardList& cards, const Card& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool containsCards(const CardList& cards, const CardList& wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const Card& card) { return containsCard(cards, card); });
}

// The unwanted cards come by value, so a caller may pass the same list twice without erasing from
// the list being walked.
void removeCards(CardList& cards, CardList unwanted) {
    for (const Card& card : unwanted)
        if (const auto found = std::find(cards.begin(), cards.end(), card); found != cards.end())
            cards.erase(found);
}
