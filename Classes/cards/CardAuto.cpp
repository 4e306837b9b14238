/*
 * Finds the plays in a hand that beat the last play. JudgeCanBe judges the last play's type,
 * collects candidates of that type along with bombs and the rocket, and lets the comparison keep
 * those that win. The collecting methods share the hand, the last play, the candidate list and,
 * for airplanes, the number of triples in unit. They look for equal cards side by side, so the
 * hand must be sorted.
 */
#include "CardAuto.h"

#include "CardCompare.h"
#include "CardLists.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kLargestSet = 4;

// Appends the first `wanted` cards of a point; false when the list holds fewer.
bool appendCardsOfPoint(CardList& out, const CardList& list, int point, std::size_t wanted) {
    for (auto card = list.begin(); card != list.end() && wanted > 0; ++card) {
        if (card->getPoint() == point) {
            out.push_back(*card);
            --wanted;
        }
    }
    // On false the cards found so far remain in the output, so the callers drop or clear that
    // list.
    return wanted == 0;
}

// Keeps the rocket and the sets larger than a kicker from being broken up, for as long as other cards remain.
void narrowKickers(CardList& pool, std::size_t kickerSize) {
    // With two cards or fewer the jokers stay, as no other kicker would be left.
    if (kickerSize == 1 && pool.size() > 2 && startsWithRocket(pool))
        takeCards(pool, 0, 2);
    for (std::size_t size = kLargestSet; size > kickerSize; --size) {
        // Works on a copy, so that the pool keeps its last state that was not empty. For single
        // kickers, A A 9 9 9 5 loses the nines, then the aces, and the five remains.
        CardList narrowed = pool;
        CardAuto::EarseCardType(narrowed, size);
        if (narrowed.empty())
            return;
        pool = std::move(narrowed);
    }
}

// Appends the next `groups` kicker groups of the pool; false when it runs out.
bool appendKickers(CardList& play, CardList& pool, std::size_t groups, std::size_t kickerSize) {
    for (; groups > 0; --groups) {
        // The kicker is taken out of the pool, so the next play built from the same pool gets
        // different kickers.
        const CardList kicker = CardAuto::SplitOneOrTwoOrThreeOrFourBase(kickerSize, pool);
        if (kicker.empty())
            return false;
        appendCards(play, kicker);
    }
    return true;
}

// Appends wings from the hand's low end, leaving out the reserved positions; false when there are too few.
bool appendWings(CardList& play, const CardList& hand, const std::vector<bool>& reserved, std::size_t wings,
                 std::size_t wingSize) {
    for (std::size_t end = hand.size(); end >= wingSize && wings > 0;) {
        const std::size_t from = end - wingSize;
        // The wings asked for here have one or two cards, so testing both ends covers the whole
        // wing.
        if (reserved[from] || reserved[end - 1] || !isSetAt(hand, from, wingSize)) {
            --end;
            continue;
        }
        // Moves end down to from as it appends, so the next wing starts below this one.
        while (end > from)
            play.push_back(hand[--end]);
        --wings;
    }
    return wings == 0;
}

} // namespace

void CardAuto::AddBombWith_4() {
    addSets(4);
}

void CardAuto::GetSingleVec() {
    addSets(1);
}

void CardAuto::GetDyadVec() {
    addSets(2);
}

void CardAuto::GetThreeWithNoVec() {
    addSets(3);
}

// The sets overlap: three kings offer two pairs.
void CardAuto::addSets(std::size_t size) {
    for (std::size_t from = 0; from < hand.size(); ++from)
        if (isSetAt(hand, from, size))
            candidates.push_back(copyCards(hand, from, size));
}

void CardAuto::GetJunkoVec() {
    addRuns(1);
}

void CardAuto::GetJunkoDyadVec() {
    addRuns(2);
}

void CardAuto::addRuns(std::size_t width) {
    const int length = static_cast<int>(last.size() / width);
    CardList run;
    // Tries the highest run first and stops when the lowest card would fall below three. For a
    // straight of five cards the tops go from ace down to seven.
    for (int top = Card::Ace; length > 0 && top - length + 1 >= Card::Three; --top) {
        run.clear();
        int taken = 0;
        while (taken < length && appendCardsOfPoint(run, hand, top - taken, width))
            ++taken;
        if (taken == length)
            candidates.push_back(run);
    }
}

void CardAuto::SplitCardType(const CardList& cards, std::size_t mainSize, std::size_t kickerSize) {
    const bool isTriple = mainSize == 3;
    CardList work = cards;
    for (CardList main; !(main = SplitOneOrTwoOrThreeOrFourBase(mainSize, work)).empty();) {
        // The kickers come from the whole hand less the main set, so cards of other sets can serve
        // too, while work loses each main set to let the search move on.
        CardList pool = cards;
        MyEarseVec(pool, main);
        if (isTriple)
            narrowKickers(pool, kickerSize);
        // Each round starts again from the main set, but the pool keeps shrinking. Four nines with
        // K 8 7 5 beside them and two single kickers give nines with K 8, then nines with 7 5.
        for (CardList play = main; appendKickers(play, pool, isTriple ? 1 : 2, kickerSize); play = main)
            candidates.push_back(play);
    }
}

// Slides a window of unit triples over the hand and lets the judge confirm that it is an airplane.
// The unit must be set beforehand; the starts come out from the highest airplane to the lowest.
std::vector<std::size_t> CardAuto::airplaneStarts() const {
    const std::size_t size = 3 * unit;
    CCardJude_3 windowJudge;
    std::vector<std::size_t> starts;
    for (std::size_t from = 0; from + size <= hand.size(); ++from)
        if (isSetAt(hand, from, 3) &&
            windowJudge.JudgeCardType(copyCards(hand, from, size)).type == CCardJudge::Airplane)
            starts.push_back(from);
    return starts;
}

void CardAuto::SplitAirPlaneAndOther(std::vector<CardList>& airplanes, CardList& rest) const {
    CardList others = hand;
    for (const std::size_t from : airplaneStarts()) {
        airplanes.push_back(copyCards(hand, from, 3 * unit));
        // Airplanes can overlap, so some of these cards may already be gone from the others.
        MyEarseVec(others, airplanes.back());
    }
    appendCards(rest, others);
}

void CardAuto::GetAirplaneNoVec() {
    CardList rest;
    SplitAirPlaneAndOther(candidates, rest);
}

void CardAuto::GetAirplaneTwoVec() {
    addWingedAirplanes(2);
}

// The cards of an airplane never serve as wings, neither for itself nor for a lower airplane.
void CardAuto::addWingedAirplanes(std::size_t wingSize) {
    std::vector<bool> reserved(hand.size());
    for (const std::size_t from : airplaneStarts()) {
        CardList play = copyCards(hand, from, 3 * unit);
        // Marked before the wings are added, while the play still holds exactly the airplane's
        // cards.
        std::fill_n(reserved.begin() + from, play.size(), true);
        if (appendWings(play, hand, reserved, unit, wingSize))
            candidates.push_back(std::move(play));
    }
}

// Takes out the highest set of the given size. Repeated calls walk down the list, and the empty
// result at the end is what stops the loops built on it; a size outside 1 to 4 gives it at once.
CardList CardAuto::SplitOneOrTwoOrThreeOrFourBase(std::size_t size, CardList& list) {
    if (size < 1 || size > kLargestSet)
        return {};
    for (std::size_t from = 0; from + size <= list.size(); ++from)
        if (list[from].isSamePoint(list[from + size - 1]))
            return takeCards(list, from, size);
    return {};
}

void CardAuto::EarseCardType(CardList& list, std::size_t size) {
    while (!SplitOneOrTwoOrThreeOrFourBase(size, list).empty()) {
    }
}

void CardAuto::MyEarseVec(CardList& list, CardList cards) {
    // The cards are a copy, so they stay intact even if the caller passes the list itself, which
    // remove_if rearranges during the search.
    const auto isListed = [&cards](const Card& card) { return containsCard(cards, card); };
    list.erase(std::remove_if(list.begin(), list.end(), isListed), list.end());
}

Card CardAuto::Find(int point, const CardList& list) {
    CardList found;
    // A point that is not in the list gives the two of clubs, so the caller has to compare the
    // point of the result.
    return appendCardsOfPoint(found, list, point, 1) ? found[0] : Card(Card::Club, Card::Two);
}

CardList CardAuto::FindDyad(int point, const CardList& list) {
    CardList found;
    return appendCardsOfPoint(found, list, point, 2) ? found : CardList();
}

std::vector<CardList> CardAuto_3::JudgeCanBe(const CardList& handCards, const CardList& lastPlay) {
    candidates.clear();
    result.clear();
    hand = handCards;
    last = lastPlay;
    lastRet = CCardJude_3().JudgeCardType(last);

    if (last.empty()) {
        // A lead is the lowest card, the last in the hand. An empty hand still gives one hint, the
        // three of clubs.
        result.push_back({hand.empty() ? Card(Card::Club, Card::Three) : hand.back()});
    } else if (lastRet.type != CCardJudge::Invalid) {
        // The rocket and the bombs are added first and Judge keeps the order, so they head the
        // hints, and a caller who takes the first one plays them.
        AddBombBoss();
        AddBombWith_4();
        // A shorter hand cannot match the shape of the last play, but its bombs still count.
        if (hand.size() >= last.size())
            addFamilyOfLastPlay();
        Judge();
    }
    return result;
}

void CardAuto_3::addFamilyOfLastPlay() {
    switch (lastRet.type) {
    case CCardJudge::Single: return GetSingleVec();
    case CCardJudge::Pair: return GetDyadVec();
    case CCardJudge::Triple: return GetThreeWithNoVec();
    case CCardJudge::TripleWithOne: return SplitCardType(hand, 3, 1);
    case CCardJudge::TripleWithPair: return SplitCardType(hand, 3, 2);
    case CCardJudge::FourWithTwo: return SplitCardType(hand, 4, 1);
    case CCardJudge::FourWithTwoPairs: return SplitCardType(hand, 4, 2);
    case CCardJudge::Straight: return GetJunkoVec();
    case CCardJudge::PairStraight: return GetJunkoDyadVec();
    case CCardJudge::Airplane: unit = last.size() / 3; return GetAirplaneNoVec();
    // Each triple comes with its wing, so eight cards with single wings make 8 / 4 = 2 triples,
    // and ten with pairs make 10 / 5 = 2. The collecting methods read unit, so it is set before
    // the call.
    case CCardJudge::AirplaneWithSingles: unit = last.size() / 4; return GetAirplaneOneVec();
    case CCardJudge::AirplaneWithPairs: unit = last.size() / 5; return GetAirplaneTwoVec();
    // The bombs and the rocket that could answer are already among the candidates.
    case CCardJudge::Bomb:
    case CCardJudge::Rocket:
    case CCardJudge::Invalid: return;
    }
}

void CardAuto_3::Judge() {
    CardCompare_3 comparison;
    // The candidates were collected by shape alone, so those too low to win drop out here.
    for (const CardList& candidate : candidates)
        if (comparison.CompareCard(candidate, last) == CardCompare::Beats)
            result.push_back(candidate);
}

void CardAuto_3::AddBombBoss() {
    if (startsWithRocket(hand))
        candidates.push_back(copyCards(hand, 0, 2));
}

void CardAuto_3::GetAirplaneOneVec() {
    addWingedAirplanes(1);
}

void CardAuto_3::DeleteRepeat() {
    // Looks at neighbours only, so equal hints that stand apart both remain.
    result.erase(std::unique(result.begin(), result.end(), IsSame_wrap), result.end());
}

bool IsSame(const CardList& first, const CardList& second) {
    // Sameness is the comparison's verdict on the two plays, not a card by card match.
    return CardCompare_3().CompareCard(first, second) == CardCompare::Equal;
}

bool IsSame_wrap(const CardList& first, const CardList& second) {
    return IsSame(first, second);
}
