/*
 * Keeps the player's hand and answers each play with the first hint that the hinter finds.
 */
#include "CardAI.h"

#include "Bidding.h"
#include "CardLists.h"

void CardAI::Create(int, const CardList& cards) {
    hand = cards;
}

CardList CardAI::HondCard(const CardList& last) {
    const std::vector<CardList> hints = hinter.JudgeCanBe(hand, last);
    if (hints.empty())
        return {};
    // Played cards leave the hand at once, so the next hints come from what remains.
    Dele(hints.front());
    return hints.front();
}

void CardAI::Dele(const CardList& cards) {
    removeCards(hand, cards);
}

void CardAI::DistributionalPointCount(const CardList& cards) {
    strength = handStrength(cards);
}

bool CardAI::GrabTheLandlord(int level) const {
    return isWorthBidding(strength, level);
}
