#pragma once

#include "CardJudge.h"

#include <optional>

// Decides whether one play beats another. Plays of equal size are ranked by their key cards whatever their
// types, which suits the hints; to accept a player's move, ask mayFollow (FollowCheck.h).
class CardCompare {
public:
    // The results of a comparison, seen from the first play.
    enum Result : int {
        Beats = 1,
        Equal = 0,
        Loses = -1,
        Incomparable = -4, // the sizes differ, or one list is no play
    };

    virtual int CompareCard(const CardList& firstPlay, const CardList& secondPlay) = 0;

    // Stores the two judgements that the operations below rank.
    void GetReturnTypeDate(const CCardJudge::CardReturn& firstRet, const CCardJudge::CardReturn& secondRet);
    // By key card, then card by card.
    int CompareSame() const;
    int CompareBomb() const;

protected:
    ~CardCompare() = default;

    CardList first;
    CardList second;
    CCardJudge::CardType firstType = CCardJudge::Invalid;
    CCardJudge::CardType secondType = CCardJudge::Invalid;
    std::optional<Card> firstKey;
    std::optional<Card> secondKey;
    int firstCount = 0;
    int secondCount = 0;
};

// The comparison of the three-player game.
class CardCompare_3 final : public CardCompare {
public:
    int CompareCard(const CardList& firstPlay, const CardList& secondPlay) override;
    int CompareBombBoss() const;

private:
    CCardJude_3 judge;
};
