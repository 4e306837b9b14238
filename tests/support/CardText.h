#pragma once

#include "cards/Card.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Cards as text, one letter each: T is the ten, s the small joker and B the big one.
inline constexpr std::string_view kPointLetters = "3456789TJQKA2sB";

// The cards in the order written; spaces are skipped. The cards of a point run from spade to diamond.
inline CardList cardsOf(std::string_view text) {
    std::map<char, int> seen;
    CardList cards;
    for (const char letter : text) {
        if (letter == ' ')
            continue;
        const int point = Card::Three + static_cast<int>(kPointLetters.find(letter));
        cards.emplace_back(point >= Card::SmallJoker ? Card::Diamond : Card::Spade - seen[letter]++ % 4,
                           point);
    }
    return cards;
}

inline std::string textOf(const CardList& cards) {
    std::string text;
    for (const Card& card : cards)
        text += kPointLetters.at(card.getPoint() - Card::Three);
    return text;
}

// Several plays, with a space between them.
inline std::string textOf(const std::vector<CardList>& plays) {
    std::string text;
    for (const CardList& play : plays)
        text += (text.empty() ? "" : " ") + textOf(play);
    return text;
}

inline void PrintTo(const Card& card, std::ostream* out) {
    *out << card.description();
}
