#pragma once

#include "CardJudge.h"

#include <cstddef>
#include <vector>

// The hint generator: lists the plays of a hand that beat the last play. The order is fixed, since the
// prompt button and trusteeship rely on it: the rocket, the bombs, then the last play's own kind, each
// from the highest down. A hint holds its main group first and the kickers after it.
class CardAuto {
public:
    // Both lists are sorted by point, highest first. With no last play the one hint is the lowest card.
    virtual std::vector<CardList> JudgeCanBe(const CardList& handCards, const CardList& lastPlay) = 0;

    CCardJude_3* GetCardJudge() { return &judge; }

    // Each of these adds one family of the latest hand to the candidates.
    void AddBombWith_4();
    void GetSingleVec();
    void GetDyadVec();
    void GetThreeWithNoVec();
    void GetJunkoVec();
    void GetJunkoDyadVec();
    void GetAirplaneNoVec();
    void GetAirplaneTwoVec();
    // Triples with one kicker group, or fours with two.
    void SplitCardType(const CardList& cards, std::size_t mainSize, std::size_t kickerSize);

    // Appends the hand's airplanes as long as the last play's, and the cards that belong to none of them.
    void SplitAirPlaneAndOther(std::vector<CardList>& airplanes, CardList& rest) const;

    // Takes the highest group of 1 to 4 equal points out of a sorted list; empty when there is none.
    static CardList SplitOneOrTwoOrThreeOrFourBase(std::size_t size, CardList& list);
    // Takes every such group out.
    static void EarseCardType(CardList& list, std::size_t size);
    static void MyEarseVec(CardList& list, CardList cards);
    // The first card of a point, or the two of clubs when there is none.
    static Card Find(int point, const CardList& list);
    // The first two cards of a point, or none.
    static CardList FindDyad(int point, const CardList& list);
    static bool JudgeEqual(const Card& a, const Card& b) { return a.isSamePoint(b); }

protected:
    ~CardAuto() = default;

    void addWingedAirplanes(std::size_t wingSize);

    CCardJudge::CardReturn lastRet;
    std::vector<CardList> result;
    std::vector<CardList> candidates;
    std::size_t unit = 0; // the number of triples when the last play is an airplane
    CardList hand;
    CardList last;

private:
    void addSets(std::size_t size);
    void addRuns(std::size_t width);
    std::vector<std::size_t> airplaneStarts() const;

    CCardJude_3 judge;
};

// The hints of the three-player game.
class CardAuto_3 final : public CardAuto {
public:
    std::vector<CardList> JudgeCanBe(const CardList& handCards, const CardList& lastPlay) override;

    // Adds the candidates that beat the last play to the result.
    void Judge();
    void AddBombBoss();
    void GetAirplaneOneVec();
    // Drops each result that ranks equal with the one before it.
    void DeleteRepeat();

private:
    void addFamilyOfLastPlay();
};

// The two plays rank equal.
bool IsSame(const CardList& first, const CardList& second);
bool IsSame_wrap(const CardList& first, const CardList& second);
