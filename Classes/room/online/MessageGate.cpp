/*
 * Decides whether a table message may reach its handler, measured against the seat, phase, turn
 * and cards that the caller has put into the gate's fields. Checks go through require(), which
 * logs a failure and passes the answer on, so in a chain of && only the first failed check is
 * logged. The overloads that take a message by mutable reference also repair it in place: they
 * drop impossible player records, cut texts and limit numbers, and the handler then reads the
 * repaired message. The gate's own fields are never changed here.
 */
#include "room/online/MessageGate.h"

#include "cards/CardLists.h"
#include "cards/CardShuffle.h"
#include "framework/ZQLog.h"
#include "room/chat/ChatText.h"
#include "room/online/Protocol.h"
#include "room/rules/Scoring.h"

#include <algorithm>
#include <set>

using namespace protocol;

namespace {

constexpr std::size_t kLongestName = 24;
constexpr std::size_t kLongestSex = 2;
constexpr std::uint32_t kMostExpressionFrames = 64;

bool require(bool holds, const char* otherwise) {
    if (!holds)
        ZQLog::warning("the table ignores %s", otherwise);
    return holds;
}

bool requireSeat(std::uint32_t seat) {
    return require(isSeat(seat), "a seat that does not exist");
}

bool requireOtherSeat(std::uint32_t seat, int ownSeat) {
    // The cast is reached only by a seat that exists, so a huge unsigned number cannot turn
    // negative here.
    return requireSeat(seat) && require(static_cast<int>(seat) != ownSeat, "another player in the own seat");
}

// Every card exists, and none occurs twice.
bool requireRealCards(const CardInfos& cards) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    const auto isNewCard = [&](const CardInfo& card) {
        // The type of a joker is counted as 0, so two small jokers sent with different types are
        // still a duplicate.
        const bool isJoker = card.num() >= Card::SmallJoker;
        return card.type() <= Card::Spade && card.num() >= Card::Three && card.num() <= Card::BigJoker &&
               seen.emplace(card.num(), isJoker ? 0 : card.type()).second;
    };
    // An empty list passes, so callers check the count themselves.
    return require(std::ranges::all_of(cards, isNewCard), "cards that no deck holds");
}

void tidy(UerInformation& record) {
    record.set_uname(record.uname().empty() ? "牌友" : showableText(record.uname(), kLongestName));
    record.set_bsex(showableText(record.bsex(), kLongestSex));
    record.set_ibean(saturated(record.ibean()));
}

// Records before `from` stay whatever their seat, but are tidied like the rest. `from` must not
// exceed the number of records.
template <class Predicate>
void keepRecords(google::protobuf::RepeatedPtrField<UerInformation>& records, int from,
                 Predicate isPossible) {
    records.erase(std::remove_if(records.begin() + from, records.end(), std::not_fn(isPossible)),
                  records.end());
    for (UerInformation& record : records)
        tidy(record);
}

} // namespace

bool MessageGate::admit(STableReply& reply) const {
    // This reply needs no players, so it is admitted before they are asked for.
    if (reply.ttype() == kNotEnoughGold)
        return true;
    if (!require(reply.otheruserinfo_size() > 0, "a table without players"))
        return false;
    const UerInformation& first = reply.otheruserinfo(0);
    if (!requireSeat(first.iseat()))
        return false;

    // If the first record is the local player's, its seat already counts as the own one, even
    // where the gate's field differs. With seat 2 in it, a later record for seat 2 is dropped.
    const int seat = first.uid() == ownUid ? static_cast<int>(first.iseat()) : ownSeat;
    keepRecords(*reply.mutable_otheruserinfo(), 1,
                [&](const UerInformation& record) { return requireOtherSeat(record.iseat(), seat); });
    return true;
}

bool MessageGate::admit(SGetUersInfo& refresh) const {
    keepRecords(*refresh.mutable_otheruserinfo(), 0, [&](const UerInformation& record) {
        // A record without a uid is not held to be another player's, so it needs only a seat that
        // exists.
        const bool isStranger = record.has_uid() && record.uid() != ownUid;
        return isStranger ? requireOtherSeat(record.iseat(), ownSeat) : requireSeat(record.iseat());
    });
    return true;
}

bool MessageGate::admit(SInRoom& entry) const {
    // mutable_userinfo() would create a missing record, so its presence is tested first.
    if (!require(entry.has_userinfo(), "an entry of nobody"))
        return false;
    tidy(*entry.mutable_userinfo());
    return requireOtherSeat(entry.userinfo().iseat(), ownSeat);
}

bool MessageGate::admit(const SInSeat& readiness) const {
    return requireSeat(readiness.iseat());
}

bool MessageGate::admit(const SGameStart& deal) const {
    if (!require(deal.handcardlist_size() == CardShuffle::kHandSize &&
                     deal.commcard_size() == CardShuffle::kBottomSize,
                 "a deal of other than 17 and 3 cards"))
        return false;
    // Hand and bottom cards are checked as one list of 20, which also catches a card that is in
    // both.
    CardInfos cards = deal.handcardlist();
    cards.MergeFrom(deal.commcard());
    return requireRealCards(cards) && requireSeat(deal.dizhu());
}

bool MessageGate::admit(const QiangdizhuRpy& answer) const {
    return require(phase == Phase::Bidding, "a bid outside the bidding") && requireSeat(answer.seatid());
}

// The message is a card by type, but its num carries the landlord's seat.
bool MessageGate::admit(const CardInfo& landlord) const {
    return require(phase == Phase::Bidding, "a landlord outside the bidding") && requireSeat(landlord.num());
}

bool MessageGate::admit(const SUserPlayCardRpy&) const {
    return require(phase == Phase::Play && awaitsVerdict, "a verdict on no move");
}

bool MessageGate::admit(const SPlayerActionRpy& move) const {
    // The mover is derived from the next seat, so that seat must exist before actorOf() uses it.
    if (!require(phase == Phase::Play, "a move outside the play") || !requireSeat(move.nextseatid()))
        return false;
    const SeatIndex actor = relativeSeat(actorOf(move), ownSeat);
    // A server may move for a player who stays silent, but only on that player's turn.
    if (!require(actor != OwnSeat || turn == OwnSeat, "an own move out of turn"))
        return false;
    // A pass is decided here, without a look at any cards.
    if (move.action() != Play)
        return require(move.action() == Pass, "an unknown move");

    const int count = move.pushcardlist_size();
    // With 2 cards left, a play of 3 is refused. Only the own play can also be compared with a
    // hand.
    return require(count > 0 && count <= cardsLeft[actor], "a play of no cards, or of too many") &&
           requireRealCards(move.pushcardlist()) &&
           require(actor != OwnSeat || containsCards(ownHand, toCards(move.pushcardlist())),
                   "a play of cards that the hand lacks");
}

bool MessageGate::admit(const SGameOver&) const {
    return require(phase == Phase::Play, "a result outside the play");
}

bool MessageGate::admit(const CSLeaveRoom& departure) const {
    return requireOtherSeat(departure.iroomnum(), ownSeat);
}

// Needs no state of the table, hence static. A frame count of 200 becomes 64 rather than a reason
// to refuse; only the seat decides.
bool MessageGate::admit(CSChat& chat) {
    chat.set_message(showableText(chat.message()));
    chat.set_fps(std::min(chat.fps(), kMostExpressionFrames));
    return requireSeat(chat.bid());
}
