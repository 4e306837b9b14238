/*
 * Recognises the type of a play by running a series of tests on one stored list. JudgeCardType
 * calls start, which stores the list and clears the old findings, and then runs the getters that
 * suit its size. Each getter that fits overwrites the result and adds its type to the matched set,
 * so the order of the calls decides the judgement while readings keeps them all.
 */
#include "CardJudge.h"

#include "CardLists.h"

#include <algorithm>

namespace {

constexpr std::size_t kLargestHand = 20;

// At least `shortest` sets of `width` cards on consecutive points. Twos and jokers never belong to a run.
bool isRun(const CardList& cards, std::size_t width, std::size_t shortest) {
    // The size test comes first and keeps cards[0] within the list. Checking the first card
    // against the ace is enough, since the points must fall from there.
    if (cards.size() < width * shortest || cards.size() % width != 0 || cards[0].getPoint() > Card::Ace)
        return false;
    std::int64_t point = cards[0].getPoint();
    // Compares just the two ends of each set, which is enough in a sorted list. For 998877 with
    // width 2 the expected points are 9, 8 and 7.
    for (std::size_t i = 0; i < cards.size(); i += width, --point)
        if (cards[i].getPoint() != point || cards[i + width - 1].getPoint() != point)
            return false;
    return true;
}

// The pairs outside the airplane's own points; four of a point are two pairs, three are one.
std::size_t countWingPairs(const CardList& cards, int lowest, int head) {
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int point = cards[i].getPoint();
        if ((point < lowest || point > head) && isSetAt(cards, i, 2)) {
            ++pairs;
            // Steps over the pair's second card; without this, three of a point would count as two
            // pairs.
            ++i;
        }
    }
    return pairs;
}

} // namespace

// Leaves keyRef alone, so that it goes on pointing at this record's own key card. A member-wise
// copy would point into the other record, which is often a temporary.
CCardJudge::CardReturn& CCardJudge::CardReturn::operator=(const CardReturn& other) {
    if (this == &other)
        return *this;
    type = other.type;
    keyCard = other.keyCard;
    count = other.count;
    return *this;
}

void CCardJudge::CardReturn::Copy(CardType playType, const Card* key, int cardCount) {
    count = cardCount;
    keyCard.setColor(key->getColor());
    keyCard.setPoint(key->getPoint());
    type = playType;
}

void CCardJudge::start(const CardList& list) {
    cards = list;
    count = cards.size();
    // The fresh record is Invalid, which is what the judge returns when no getter fits.
    result = CardReturn();
    matched.reset();
}

// Returns true so that getters can end a chain of conditions with it. The type must not be
// Invalid, whose number 19 lies outside the 14 bits of the matched set.
bool CCardJudge::record(CardType type, const Card& key) {
    result.Copy(type, &key, static_cast<int>(count));
    matched.set(type);
    return true;
}

bool CCardJudge::recordSet(CardType type, std::size_t size) {
    // The size is compared first, because JudgeSame is also true for an empty list, which has no
    // cards[0].
    return cards.size() == size && JudgeSame(cards) && record(type, cards[0]);
}

bool CCardJudge::GetSingle() {
    return recordSet(Single, 1);
}

bool CCardJudge::GetDyad() {
    return !cards.empty() && !cards[0].isJoker() && recordSet(Pair, 2);
}

bool CCardJudge::GetThreeWithNo() {
    return recordSet(Triple, 3);
}

bool CCardJudge::GetBombWithFour() {
    return recordSet(Bomb, 4);
}

bool CCardJudge::GetBombBoss() {
    return cards.size() == 2 && startsWithRocket(cards) && record(Rocket, cards[0]);
}

bool CCardJudge::GetThreeWithTwo() {
    if (cards.size() != 5 || JudgeSame(cards))
        return false;
    // The pair may come first, as in 99555, where the key is cards[2]. In 55533, or a hint such as
    // 55599, the triple leads and the key is cards[0].
    if (samePoint(0, 1) && samePoint(2, 4))
        return record(TripleWithPair, cards[2]);
    return samePoint(0, 2) && samePoint(3, 4) && record(TripleWithPair, cards[0]);
}

bool CCardJudge::GetJunko() {
    return isRun(cards, 1, kShortestStraight) && record(Straight, cards[0]);
}

bool CCardJudge::GetJunkoDyad() {
    return isRun(cards, 2, kShortestPairStraight) && record(PairStraight, cards[0]);
}

bool CCardJudge::GetAirplaneNo(const CardList* list) {
    // The new count outlives this call: record stores it in the result, and Find and
    // JudgeAirplaneHead go by it until the next start.
    if (list)
        count = list->size();
    const CardList& tested = list ? *list : cards;
    return isRun(tested, 3, kShortestAirplane) && record(Airplane, tested[0]);
}

bool CCardJudge::GetAirplaneTwo() {
    const int head = static_cast<int>(wingedAirplaneHead(2));
    const std::size_t triples = cards.size() / 5;
    return head != kNoAirplaneHead &&
           countWingPairs(cards, head - static_cast<int>(triples) + 1, head) == triples &&
           record(AirplaneWithPairs, Card(Card::Spade, head));
}

unsigned CCardJudge::wingedAirplaneHead(std::size_t wingSize) const {
    const std::size_t unitSize = 3 + wingSize;
    const std::size_t triples = cards.size() / unitSize;
    if (triples < kShortestAirplane || cards.size() % unitSize != 0)
        return kNoAirplaneHead;
    // The head alone vouches for two or three triples: 444333 with any six cards is no airplane.
    const unsigned head = JudgeAirplaneHead(cards);
    return holdsTriples(cards, static_cast<int>(head), triples) ? head : kNoAirplaneHead;
}

// Goes by the size of the latest list, not of the one passed in, so that list has to be judged
// first. Searching down from the ace makes the first hit the highest.
unsigned CCardJudge::JudgeAirplaneHead(const CardList& list) const {
    const std::size_t triples = count >= kLargestHand ? 3 : 2;
    for (int head = Card::Ace; head >= Card::Three; --head)
        if (holdsTriples(list, head, triples))
            return static_cast<unsigned>(head);
    return kNoAirplaneHead;
}

bool CCardJudge::holdsTriples(const CardList& list, int head, std::size_t triples) const {
    for (int point = head; point > head - static_cast<int>(triples); --point)
        if (Find(point, list) < 3)
            return false;
    return true;
}

bool CCardJudge::JudgeSame(const CardList& list) {
    return isSetAt(list, 0, list.size());
}

unsigned CCardJudge::Find(int point, const CardList& list, std::size_t n) {
    return static_cast<unsigned>(
        std::count_if(list.begin(), list.begin() + std::min(n, list.size()),
                      [point](const Card& card) { return card.getPoint() == point; }));
}

void CCardJudge::SortVec(CardList* list) {
    sortByPoint(*list);
}

CCardJudge::CardReturn CCardJude_3::JudgeCardType(const CardList& list) {
    start(list);
    // Where several getters fit, the last one decides.
    switch (count) {
    case 0: break;
    case 1: GetSingle(); break;
    case 2:
        GetDyad();
        GetBombBoss();
        break;
    case 3: GetThreeWithNo(); break;
    case 4:
        GetThreeWithOne();
        GetBombWithFour();
        break;
    case 5:
        GetThreeWithTwo();
        GetJunko();
        break;
    // The airplanes with wings come last and so win over the plain readings. 666555444333 is
    // recorded as Airplane first and then as AirplaneWithSingles with head 6, its lowest triple
    // serving as the three wings.
    default:
        GetFourWithTwo();
        GetFourWithTwoDyad();
        GetJunko();
        GetJunkoDyad();
        GetAirplaneNo();
        GetAirplaneOne();
        GetAirplaneTwo();
    }
    return result;
}

bool CCardJude_3::GetThreeWithOne() {
    // Four of a point are left to GetBombWithFour.
    if (cards.size() != 4 || samePoint(0, 3))
        return false;
    for (const std::size_t key : {0, 1})
        if (isSetAt(cards, key, 3))
            return record(TripleWithOne, cards[key]);
    return false;
}

bool CCardJude_3::GetFourWithTwo() {
    if (cards.size() != 6 || JudgeSame(cards))
        return false;
    // The four may stand behind none, one or both kickers: 985555 matches at key 2, and key + 3 is
    // at most 5, the last card.
    for (const std::size_t key : {0, 1, 2})
        if (samePoint(key, key + 3))
            return record(FourWithTwo, cards[key]);
    return false;
}

bool CCardJude_3::GetFourWithTwoDyad() {
    if (cards.size() != 8 || JudgeSame(cards))
        return false;
    // Tested first, so with two fours, as in 77776666, the leading 7 becomes the key.
    if (samePoint(0, 3) && samePoint(4, 5) && samePoint(6, 7))
        return record(FourWithTwoPairs, cards[0]);
    if (samePoint(0, 1) && samePoint(2, 5) && samePoint(6, 7))
        return record(FourWithTwoPairs, cards[2]);
    return samePoint(0, 1) && samePoint(2, 3) && samePoint(4, 7) && record(FourWithTwoPairs, cards[4]);
}

bool CCardJude_3::GetAirplaneOne() {
    const unsigned head = wingedAirplaneHead(1);
    // Unlike the pairs, the wings are not examined, so 55444333 fits too. The head is just a
    // point, hence the key card's made-up spade.
    return head != kNoAirplaneHead && record(AirplaneWithSingles, Card(Card::Spade, static_cast<int>(head)));
}

bool ascendingSort(const Card& a, const Card& b) {
    return a.getPoint() >= b.getPoint();
}
