#pragma once

#include "CardAuto.h"

// Plays for the human player in trusteeship: always the first hint, which is the strongest.
class CardAI {
public:
    // Takes the player's current cards, sorted by point, highest first. The number is not used.
    void Create(int, const CardList& cards);
    // The play for `last`, taken out of the hand; empty for a pass.
    CardList HondCard(const CardList& last);
    void Dele(const CardList& cards);

    void DistributionalPointCount(const CardList& cards);
    bool GrabTheLandlord(int level) const;

    static CardList PlayCards(const CardList&, unsigned, bool) { return {}; }

    CardList hand;
    int strength = 0;

private:
    CardAuto_3 hinter;
};
