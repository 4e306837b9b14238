/*
 * Decides whether a play may go on the last one by sorting both, collecting every type each can be
 * read as, and then comparing them.
 */
#include "FollowCheck.h"

#include "CardCompare.h"
#include "CardLists.h"

namespace {

CCardJudge::TypeSet readingsOf(const CardList& cards) {
    CCardJude_3 judge;
    judge.JudgeCardType(cards);
    return judge.readings();
}

} // namespace

bool mayFollow(CardList play, CardList last) {
    sortByPoint(play);
    sortByPoint(last);

    const CCardJudge::TypeSet types = readingsOf(play);
    if (last.empty())
        return types.any();
    // A bomb or the rocket needs no shared type, but it must still win the comparison below.
    const bool typeFits =
        types[CCardJudge::Bomb] || types[CCardJudge::Rocket] || (types & readingsOf(last)).any();
    return typeFits && CardCompare_3().CompareCard(play, last) == CardCompare::Beats;
}
