/*
 * Turns a hand into a strength number and compares that number with the bid level.
 */
#include "Bidding.h"

#include "CardAdvAIBase.h"
#include "CardShuffle.h"

#include <algorithm>

namespace {

constexpr int kRocketWorth = 4;
constexpr int kBombWorth = 3;

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;
constexpr int kStrengthPerLevel = 2;

} // namespace

int handStrength(const CardList& cards) {
    if (cards.size() != CardShuffle::kHandSize)
        return 0;

    int jokers = 0;
    int twos = 0;
    CardAdvAIBase others;
    for (const Card& card : cards) {
        if (card.isJoker())
            ++jokers;
        else if (card.getPoint() == Card::Two)
            ++twos;
        else
            others.rest.push_back(card);
    }
    // Bombs go first, or four equal cards would count as a triple.
    others.zhadan();
    others.shantiao();

    const int bombs = static_cast<int>(others.bombs.size());
    const int extraTriples = std::max(static_cast<int>(others.triples.size()) - 1, 0);
    // A lone two and the first triple add nothing. Both jokers, three twos, one bomb and two
    // triples give 4 + 3 + 3 + 1 = 11.
    return (jokers >= 2 ? kRocketWorth : jokers) + (twos >= 2 ? twos : 0) + bombs * kBombWorth + extraTriples;
}

bool isWorthBidding(int strength, int level) {
    return level >= kLowestLevel && level <= kHighestLevel &&
           strength >= (level - kLowestLevel) * kStrengthPerLevel;
}
