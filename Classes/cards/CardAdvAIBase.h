#pragma once

#include "Card.h"

#include <cstddef>
#include <vector>

// A group of cards that a computer player keeps together, highest card first.
struct paixin {
    enum Type : int { Rocket = 1, Bomb, Triple, Airplane, Straight, PairStraight, Pair, Single };

    int topPoint() const { return cards.front().getPoint(); }

    CardList cards;
    int type = 0;
};

// Ordered by top point, highest first.
using GroupList = std::vector<paixin>;

// Cuts a sorted card list into groups by a fixed, greedy sequence of steps. Use it once: init, then
// splitcards. The steps look only at cards that stand side by side.
class CardAdvAIBase {
public:
    void init(CardList cards);
    void splitcards();

    // The number of groups, which is the number of plays that their holder still needs.
    unsigned getCardHands() const;
    // The number of cards in all groups.
    std::size_t cardCount() const;

    // The steps, in the order in which splitcards runs them.
    void huojian();    // the rocket
    void zhadan();     // bombs
    void shantiao();   // triples
    void shanshun();   // airplanes, out of the triples
    void danshun();    // straights, even where that breaks a pair
    void duizi();      // pairs
    void shuangshun(); // pair straights, out of the pairs
    void danpai();     // singles

    void danshunsimpleness();
    void danpaishantiao() {}
    void danshunshantiao() {}

    // Removes the groups' cards from the list.
    static void deleteVec(CardList& cards, const GroupList& groups);
    // Joins every run of at least `minimum` consecutive source groups below the two into one target group.
    static void collectRuns(int type, std::size_t minimum, GroupList& source, GroupList& target);

    CardList rest; // the cards not yet grouped
    GroupList rockets;
    GroupList bombs;
    GroupList triples;
    GroupList airplanes;
    GroupList straights;
    GroupList pairStraights;
    GroupList pairs;
    GroupList singles;

private:
    void takeSets(int type, std::size_t size, GroupList& target);
};
