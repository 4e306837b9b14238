/*
 * Splits a sorted hand by moving cards out of rest into one list per kind of group. Sets are taken
 * straight from rest, while airplanes and pair straights are joined from triples and pairs that
 * were already taken. Each step sees just what the steps before it left, and since rest is sorted,
 * the lists come out highest first.
 */
#include "CardAdvAIBase.h"

#include "CardLists.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Both totals below go through this array, so a group list left out of it would be missing from
// the hand's size.
std::array<const GroupList*, 8> listsOf(const CardAdvAIBase& split) {
    return {&split.rockets,   &split.bombs,         &split.triples, &split.airplanes,
            &split.straights, &split.pairStraights, &split.pairs,   &split.singles};
}

bool continuesRun(const paixin& before, const paixin& group) {
    // The two ranks one above the ace, so without the first test two and ace would join a run.
    return before.topPoint() != Card::Two && group.topPoint() == before.topPoint() - 1;
}

} // namespace

void CardAdvAIBase::init(CardList cards) {
    rest = std::move(cards);
}

// The order decides the result. From 9 9 8 7 6 5 the straight is taken before the pairs, which
// leaves one single nine instead of a pair and four singles.
void CardAdvAIBase::splitcards() {
    huojian();
    zhadan();
    shantiao();
    shanshun();
    danshun();
    duizi();
    shuangshun();
    danpai();
}

unsigned CardAdvAIBase::getCardHands() const {
    std::size_t groups = 0;
    for (const GroupList* list : listsOf(*this))
        groups += list->size();
    return static_cast<unsigned>(groups);
}

std::size_t CardAdvAIBase::cardCount() const {
    std::size_t cards = 0;
    for (const GroupList* list : listsOf(*this))
        for (const paixin& group : *list)
            cards += group.cards.size();
    return cards;
}

void CardAdvAIBase::huojian() {
    if (startsWithRocket(rest))
        rockets.push_back({takeCards(rest, 0, 2), paixin::Rocket});
}

void CardAdvAIBase::zhadan() {
    takeSets(paixin::Bomb, 4, bombs);
}

void CardAdvAIBase::shantiao() {
    takeSets(paixin::Triple, 3, triples);
}

void CardAdvAIBase::shanshun() {
    collectRuns(paixin::Airplane, kShortestAirplane, triples, airplanes);
}

void CardAdvAIBase::danshun() {
    danshunsimpleness();
}

void CardAdvAIBase::danshunsimpleness() {
    if (rest.size() < kShortestStraight)
        return;
    // Each point below the two offers its last card.
    GroupList candidates;
    for (auto card = rest.begin(); card != rest.end(); ++card) {
        const auto samePoint = [card](const Card& other) { return other.isSamePoint(*card); };
        // Taking one card per point keeps a pair from interrupting the run. Twos and jokers are
        // left out.
        if (card->getPoint() < Card::Two && std::none_of(std::next(card), rest.end(), samePoint))
            candidates.push_back({{*card}, paixin::Single});
    }
    collectRuns(paixin::Straight, kShortestStraight, candidates, straights);
    // The candidates were copies. Without this the cards of a straight would be grouped again as
    // pairs or singles.
    deleteVec(rest, straights);
}

void CardAdvAIBase::duizi() {
    takeSets(paixin::Pair, 2, pairs);
}

void CardAdvAIBase::shuangshun() {
    collectRuns(paixin::PairStraight, kShortestPairStraight, pairs, pairStraights);
}

void CardAdvAIBase::danpai() {
    takeSets(paixin::Single, 1, singles);
}

void CardAdvAIBase::takeSets(int type, std::size_t size, GroupList& target) {
    for (std::size_t from = 0; from < rest.size();) {
        // After a take the following cards move up to the same position, so the index advances
        // only when nothing was taken.
        if (isSetAt(rest, from, size) && !(type == paixin::Triple && rest[from].isJoker()))
            target.push_back({takeCards(rest, from, size), type});
        else
            ++from;
    }
}

void CardAdvAIBase::deleteVec(CardList& cards, const GroupList& groups) {
    for (const paixin& group : groups)
        removeCards(cards, group.cards);
}

void CardAdvAIBase::collectRuns(int type, std::size_t minimum, GroupList& source, GroupList& target) {
    for (auto begin = source.begin(); begin != source.end();) {
        auto end = std::next(begin);
        while (end != source.end() && continuesRun(*std::prev(end), *end))
            ++end;
        // A run that is too short is skipped whole, since a start further inside it would give an
        // even shorter one. With a minimum of 5, the groups K 9 8 7 6 5 3 give the run 9 to 5, and
        // K and 3 stay in the source.
        if (static_cast<std::size_t>(end - begin) < minimum) {
            begin = end;
            continue;
        }
        paixin run{{}, type};
        std::for_each(begin, end, [&run](const paixin& group) { appendCards(run.cards, group.cards); });
        target.push_back(std::move(run));
        // Erasing invalidates the iterators, so the loop goes on from the one that erase returns.
        begin = source.erase(begin, end);
    }
}
