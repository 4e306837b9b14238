/*
 * Plays a computer player's turns from a hand that init has split into groups. getCards either
 * leads, choosing by how close the others are to going out, or follows, by splitting the last play
 * the same way and looking for a higher group of its shape. Chosen groups move out of the split
 * into outCards, which getCards then hands over, so the split holds what is still in the hand.
 */
#include "CardAdvAI.h"

#include "Bidding.h"
#include "CardJudge.h"
#include "CardLists.h"
#include "FatalCheck.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// A small-first lead draws its category with these chances, in thousandths.
struct CategoryChance {
    int category;
    long chance;
};
// The chances below add up to exactly this, 15 + 185 + 400 + 250 + 150, so a draw below it ends
// inside the table.
constexpr long kAllChances = 1000;
constexpr CategoryChance kCategoryChances[] = {{paixin::Bomb, 15},
                                               {paixin::Single, 185},
                                               {paixin::Triple, 400},
                                               {paixin::Straight, 250},
                                               {paixin::Pair, 150}};

// Bombs are saved until no more than this many groups remain.
constexpr unsigned kGroupsLeftForBombing = 2;

// A partner's play above this point is left to win the trick.
constexpr int kHighestPartnerPointToBeat = Card::Queen;

bool isAboutToGoOut(int cardCount) {
    return cardCount == 1 || cardCount == 2;
}

CardAdvAIBase splitOf(const CardList& cards) {
    CardAdvAIBase groups;
    groups.init(cards);
    groups.splitcards();
    return groups;
}

} // namespace

CardAdvAI::CardAdvAI() : CardAdvAI(lrand48) {}

CardAdvAI::CardAdvAI(RandomSource source) : source(std::move(source)) {}

void CardAdvAI::DistributionalPointCount(const CardList& cards) {
    strength = handStrength(cards);
}

bool CardAdvAI::GrabTheLandlord(int level) const {
    return isWorthBidding(strength, level);
}

void CardAdvAI::init(const CardList& cards) {
    // Every later turn asks the delegate for card counts, so it must be set before this call.
    CARDS_CHECK(delegate != nullptr);
    hand = cards;
    split = splitOf(hand);
    otherAI = delegate->getAI1();
    // This player may be either of the table's two, so the other one is whichever is not this.
    if (otherAI == this)
        otherAI = delegate->getAI2();
}

int CardAdvAI::getCardsSize() const {
    return static_cast<int>(split.cardCount());
}

void CardAdvAI::getCards(const CardList& last, CardList& out, bool partnerFlag) {
    if (getCardsSize() == 0)
        return;
    lastPlay = last;
    partnerPlayedLast = partnerFlag;
    if (lastPlay.empty())
        playCard();
    else
        followingsuit();
    // The exchange leaves outCards empty, so the next lead does not start with this move's cards.
    out = std::exchange(outCards, {});
}

// A farmer watches the landlord; the landlord watches the human player.
int CardAdvAI::watchedCardCount() const {
    return otherAI->landlord ? otherAI->getCardsSize() : delegate->getLocalCardSize();
}

void CardAdvAI::playCard() {
    const int humanCards = delegate->getLocalCardSize();
    const int otherCards = otherAI->getCardsSize();
    // The landlord has two opponents and plays big as soon as either is down to one or two cards.
    if (landlord)
        return getCardgroup(isAboutToGoOut(humanCards) || isAboutToGoOut(otherCards));

    // When the other computer player is the landlord, the human is the partner, and the reverse.
    const int partnerCards = otherAI->landlord ? humanCards : otherCards;
    if (partnerCards == 1)
        Partner1();
    else if (partnerCards == 2)
        Partner2();
    else
        getCardgroup(isAboutToGoOut(watchedCardCount()));
}

void CardAdvAI::Partner1() {
    // A low single is a lead that a partner with one card has the best chance to beat.
    if (!playLowest(split.singles))
        playSmallToBig();
}

void CardAdvAI::Partner2() {
    if (!playLowest(split.pairs))
        playSmallToBig();
}

void CardAdvAI::getCardgroup(bool bigFirst) {
    if (bigFirst)
        playBigToSmall();
    else
        playSmallToBig();
}

// Big refers to the kind of group: many cards at once go first, and bombs and the rocket are kept
// to the end. Within each kind the lowest group still goes first.
void CardAdvAI::playBigToSmall() {
    if (playAirplane() || playTriple(split.singles, split.pairs))
        return;
    for (GroupList* list :
         {&split.pairStraights, &split.straights, &split.pairs, &split.singles, &split.bombs, &split.rockets})
        if (playLowest(*list))
            return;
}

void CardAdvAI::playSmallToBig() {
    // With nothing but bombs and rockets left no drawn category could be played, and the loop
    // below would not end.
    if (split.getCardHands() == split.bombs.size() + split.rockets.size()) {
        if (!playLowest(split.bombs))
            playLowest(split.rockets);
        return;
    }
    // Every other group belongs to a category, so the drawing ends.
    while (!playCategory(gettype())) {
    }
}

// Takes each chance off the draw until the rest fits. A draw of 700 becomes 685, 500 and then 100,
// which is below 250, so the category is Straight.
int CardAdvAI::gettype() {
    long draw = source() % kAllChances;
    const CategoryChance* entry = kCategoryChances;
    for (; draw >= entry->chance; ++entry)
        draw -= entry->chance;
    return entry->category;
}

bool CardAdvAI::playCategory(int category) {
    switch (category) {
    case paixin::Single: return playLowest(split.singles);
    case paixin::Pair: return playLowest(split.pairs);
    case paixin::Straight: return playLowest(split.pairStraights) || playLowest(split.straights);
    case paixin::Triple: return playAirplane() || playTriple(split.pairs, split.singles);
    // A drawn bomb plays nothing, so playSmallToBig draws again and the bomb stays in the hand.
    default: return false;
    }
}

bool CardAdvAI::playLowest(GroupList& list, int above) {
    return getCardsFrom(outCards, list, above, false, 0);
}

bool CardAdvAI::playAirplane() {
    if (split.airplanes.empty())
        return false;
    // Read from the last airplane, because that is the lowest one, which the next line plays and
    // removes.
    const std::size_t wingCount = split.airplanes.back().cards.size() / 3;
    playLowest(split.airplanes);

    // Wings are all pairs or all singles. An airplane of six cards needs two: with one pair and
    // three singles it takes two singles, and with one of each it goes without wings.
    GroupList& wings = split.pairs.size() >= wingCount ? split.pairs : split.singles;
    if (wings.size() >= wingCount)
        for (std::size_t i = 0; i < wingCount; ++i)
            playLowest(wings);
    return true;
}

bool CardAdvAI::playTriple(GroupList& preferredWings, GroupList& otherWings) {
    if (!playLowest(split.triples))
        return false;
    playLowest(preferredWings.empty() ? otherWings : preferredWings);
    return true;
}

void CardAdvAI::followingsuit() {
    outCards.clear();
    const CardAdvAIBase lastSplit = splitOf(lastPlay);
    // Nothing beats a rocket. Otherwise bombing and breaking up a group are tried before an
    // ordinary answer.
    if (!lastSplit.rockets.empty() || useZhandan(lastSplit) || followingSplit(lastSplit))
        return;
    // Past the bomb attempt, these shapes are answered with a pass.
    if (!lastSplit.bombs.empty() || !lastSplit.airplanes.empty() || !lastSplit.pairStraights.empty())
        return;

    if (!lastSplit.straights.empty()) {
        // The splitter also finds a straight in five or more consecutive pairs, which no straight beats.
        if (CCardJude_3().JudgeCardType(lastPlay).type != CCardJudge::PairStraight)
            followAlike(split.straights, lastSplit.straights.front());
    } else if (!lastSplit.triples.empty()) {
        // Tested before pairs and singles, since the wing of a triple shows up in those lists as
        // well.
        followTriple(lastSplit);
    } else if (!lastSplit.pairs.empty()) {
        followAlike(split.pairs, lastSplit.pairs.front());
    } else if (!lastSplit.singles.empty()) {
        followAlike(split.singles, lastSplit.singles.front());
    }
}

void CardAdvAI::followAlike(GroupList& list, const paixin& lastGroup) {
    // The size matters for straights: five cards are answered with exactly five. A partner's pair
    // of queens may still be beaten, a pair of kings is left alone.
    if (!partnerPlayedLast || lastGroup.topPoint() <= kHighestPartnerPointToBeat)
        getCardsFrom(outCards, list, lastGroup.topPoint(), false, static_cast<int>(lastGroup.cards.size()));
}

// A triple is followed only with a wing, and only with one that beats the last play's wing too.
void CardAdvAI::followTriple(const CardAdvAIBase& lastSplit) {
    if (partnerPlayedLast || !playLowest(split.triples, lastSplit.triples.front().topPoint()))
        return;
    const auto playWing = [this](GroupList& wings, const GroupList& lastWings) {
        return !lastWings.empty() && playLowest(wings, lastWings.front().topPoint());
    };
    const bool pairWing = !lastSplit.pairs.empty() && !split.pairs.empty();
    // The triple has already left the split at this point. Without a fitting wing it goes back to
    // its place in the list and outCards is empty again, which is a pass.
    if (!(pairWing ? playWing(split.pairs, lastSplit.pairs) : playWing(split.singles, lastSplit.singles)))
        insertPaixin(split.triples, {std::exchange(outCards, {}), paixin::Triple});
}

bool CardAdvAI::useZhandan(const CardAdvAIBase& lastSplit) {
    if (split.getCardHands() > kGroupsLeftForBombing)
        return false;
    // Zero lies below every point, so any bomb will do when the last play holds none.
    const int lastBomb = lastSplit.bombs.empty() ? 0 : lastSplit.bombs.front().topPoint();
    return playLowest(split.rockets) || playLowest(split.bombs, lastBomb);
}

bool CardAdvAI::followingSplit(const CardAdvAIBase& lastSplit) {
    // A last play of more than one group, such as a triple with a wing, is not answered this way.
    if (partnerPlayedLast || !isAboutToGoOut(watchedCardCount()) || lastSplit.getCardHands() != 1)
        return false;
    if (!lastSplit.pairs.empty())
        return playBroken(split.triples, lastSplit.pairs.front().topPoint());
    return !lastSplit.singles.empty() && playBroken(split.pairs, lastSplit.singles.front().topPoint());
}

// Plays a group less its first card, which stays behind as a single.
bool CardAdvAI::playBroken(GroupList& list, int above) {
    CardList cards;
    if (!getCardsFrom(cards, list, above, false, 0))
        return false;
    // Against a single nine, a pair of jacks gives one jack to the play and keeps the other as a
    // single. It has to enter the list in order, because the lowest group is looked up from the
    // back.
    insertPaixin(split.singles, {takeCards(cards, 0, 1), paixin::Single});
    appendCards(outCards, cards);
    return true;
}

bool CardAdvAI::getCardsFrom(CardList& out, GroupList& list, int point, bool strict, int n) {
    // The list runs from high to low, so the search from the back meets the lowest fitting group
    // first.
    for (auto group = list.rbegin(); group != list.rend(); ++group) {
        const bool sizeFits = strict || n <= 0 || group->cards.size() == static_cast<std::size_t>(n);
        if (sizeFits && group->topPoint() > point) {
            appendCards(out, group->cards);
            // A reverse iterator's base is one place further on, hence the step back. Erasing
            // invalidates the iterators, so the method returns right after.
            list.erase(std::prev(group.base()));
            return true;
        }
        if (strict)
            break;
    }
    return false;
}

// Keeps the list in falling order. A nine put into king, nine, five lands between the king and the
// other nine.
void CardAdvAI::insertPaixin(GroupList& list, paixin group) {
    const auto place = std::find_if(list.begin(), list.end(), [&group](const paixin& held) {
        return held.topPoint() <= group.topPoint();
    });
    list.insert(place, std::move(group));
}
