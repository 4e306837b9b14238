/*
 * Judges both plays, stores the two judgements in members and ranks those. CompareCard fills the
 * members first, and CompareSame, CompareBomb and CompareBombBoss read them.
 */
#include "CardCompare.h"

void CardCompare::GetReturnTypeDate(const CCardJudge::CardReturn& firstRet,
                                    const CCardJudge::CardReturn& secondRet) {
    firstType = firstRet.type;
    secondType = secondRet.type;
    // The key is copied because keyRef points into the judgement, a temporary when CompareCard
    // calls.
    firstKey = *firstRet.keyRef;
    secondKey = *secondRet.keyRef;
    firstCount = firstRet.count;
    secondCount = secondRet.count;
}

int CardCompare::CompareSame() const {
    if (!firstKey || !secondKey)
        return Incomparable;
    int rank = firstKey->comparePoint(*secondKey);
    for (std::size_t i = 0; rank == Equal && i < first.size() && i < second.size(); ++i)
        rank = first[i].comparePoint(second[i]);
    return rank;
}

int CardCompare::CompareBomb() const {
    if (firstType == secondType)
        return CompareSame();
    // Bomb (12) is the highest number left once CompareCard has dealt with Invalid and Rocket, so
    // a bomb against a Straight (7) gives Beats.
    return firstType > secondType ? Beats : Loses;
}

int CardCompare_3::CompareCard(const CardList& firstPlay, const CardList& secondPlay) {
    GetReturnTypeDate(judge.JudgeCardType(firstPlay), judge.JudgeCardType(secondPlay));
    first = firstPlay;
    second = secondPlay;

    const auto eitherIs = [this](CCardJudge::CardType type) {
        return firstType == type || secondType == type;
    };
    // Must come first: otherwise Invalid, numbered 19, would outrank a bomb.
    if (eitherIs(CCardJudge::Invalid))
        return Incomparable;
    if (eitherIs(CCardJudge::Rocket))
        return CompareBombBoss();
    if (eitherIs(CCardJudge::Bomb))
        return CompareBomb();
    return firstCount == secondCount ? CompareSame() : Incomparable;
}

int CardCompare_3::CompareBombBoss() const {
    return firstType == CCardJudge::Rocket ? Beats : Loses;
}
