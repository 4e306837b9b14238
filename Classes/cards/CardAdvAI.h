#pragma once

#include "CardAdvAIBase.h"
#include "RandomSource.h"

class CardAdvAI;

// What a computer player may ask its table, at which two computer players sit with one human player.
class playerCardsDelegate {
public:
    virtual CardAdvAI* getAI1() = 0;
    virtual CardAdvAI* getAI2() = 0;
    virtual int getLocalCardSize() = 0;

protected:
    ~playerCardsDelegate() = default;
};

// A computer player. It splits its hand into groups once and then plays group by group.
//
// Give it a delegate; then, for each game: DistributionalPointCount and GrabTheLandlord for the bidding,
// setLandlord, init with the final hand, and getCards at each turn.
class CardAdvAI {
public:
    // Draws its leads from the process's generator.
    CardAdvAI();
    explicit CardAdvAI(RandomSource source);

    void setDelegate(playerCardsDelegate* table) { delegate = table; }
    void setLandlord(bool isLandlord) { landlord = isLandlord; }

    void DistributionalPointCount(const CardList& cards);
    bool GrabTheLandlord(int level) const;

    // The cards are sorted by point, highest first.
    void init(const CardList& cards);
    // Leads when `last` is empty, else follows it. An empty `out` is a pass; a move holds its main group
    // first and the wings after it. A player without cards leaves `out` as it is.
    void getCards(const CardList& last, CardList& out, bool partnerFlag);
    int getCardsSize() const;

    // Leading.
    void playCard();
    // For a partner with one card, and with two.
    void Partner1();
    void Partner2();
    void getCardgroup(bool bigFirst);
    void playBigToSmall();
    void playSmallToBig();
    // Draws the category of a small-first lead, as a group type.
    int gettype();

    // Following.
    void followingsuit();
    // Bombs, when the hand is down to two groups.
    bool useZhandan(const CardAdvAIBase& lastSplit);
    // Breaks up a triple or a pair, to stop an opponent who is about to go out.
    bool followingSplit(const CardAdvAIBase& lastSplit);

    // Moves the list's lowest group above `point` to `out`; with `n` above 0, the lowest one of n cards.
    // `strict` considers the last group alone, whatever its size.
    static bool getCardsFrom(CardList& out, GroupList& list, int point, bool strict, int n);
    static void insertPaixin(GroupList& list, paixin group);

    bool landlord = false;
    int strength = 0;

private:
    bool playLowest(GroupList& list, int above = 0);
    bool playAirplane();
    bool playTriple(GroupList& preferredWings, GroupList& otherWings);
    bool playCategory(int category);
    void followTriple(const CardAdvAIBase& lastSplit);
    void followAlike(GroupList& list, const paixin& lastGroup);
    bool playBroken(GroupList& list, int above);
    int watchedCardCount() const;

    RandomSource source;
    playerCardsDelegate* delegate = nullptr;
    CardAdvAI* otherAI = nullptr;
    CardList hand;       // as given to init
    CardAdvAIBase split; // the groups still held

    // The move in the making.
    CardList lastPlay;
    bool partnerPlayedLast = false;
    CardList outCards;
};
