/*
 * Turns the server's values into the protobuf messages that clients get, and checks two things
 * that come from clients: a chat to relay and the cards named for a play. The functions share no
 * state, and what they build is returned by value, so sending is left to the caller. Seats and
 * amounts go in as given, so they have to be right before the call. Several fields carry something
 * other than their names say; the comments below point these out.
 */
#include "practice_server/Messages.h"

#include "practice_server/Catalogue.h"
#include "practice_server/Text.h"

#include <algorithm>

namespace practice {
namespace {

constexpr uint32_t kTooFewCoins = 6;
constexpr uint32_t kLeaveAfterResult = 2;

// With 1 or 3 a client would answer bids by itself.
enum BidPhase : uint32_t { BiddingOver = 0, BiddingGoesOn = 2 };

enum ChatKind : uint32_t { Phrase = 1, Expression = 2 };
constexpr size_t kMaxChatCharacters = 64;
constexpr uint32_t kMaxExpressionFrames = 32;

// Appends in the order of `cards`, with the colour in `type` and the point in `num`. names()
// compares the same two fields, so a change to one has to be made in the other.
void addCards(google::protobuf::RepeatedPtrField<CardInfo>& list, const CardList& cards) {
    for (const Card& card : cards) {
        CardInfo& info = *list.Add();
        info.set_type(card.getColor());
        info.set_num(card.getPoint());
    }
}

bool names(const CardInfo& info, const Card& card) {
    return info.type() == static_cast<uint32_t>(card.getColor()) &&
           info.num() == static_cast<uint32_t>(card.getPoint());
}

} // namespace

UerInformation playerRecord(const Account& account) {
    UerInformation record;
    record.set_uid(std::to_string(account.id));
    record.set_uname(account.name);
    record.set_ibean(account.coins);
    record.set_bsex(account.isWoman ? "女" : "男");
    return record;
}

SLoginReply signInReply(SignIn result) {
    SLoginReply reply;
    reply.set_ret(static_cast<uint32_t>(result));
    return reply;
}

STableToGet roomList() {
    STableToGet list;
    for (const Room& room : kRooms) {
        auto& entry = *list.add_rooms();
        entry.set_roomname(room.name);
        // On the wire the stake of a room travels in `ioverride`, and the coins needed to enter it
        // in `ionlinenum`.
        entry.set_ioverride(room.baseCoins);
        entry.set_ionlinenum(room.entryCoins);
        entry.set_commission(room.commission);
    }
    return list;
}

SNotice noticeList() {
    SNotice list;
    for (const std::string_view notice : kNotices) {
        // Length and data are passed together because a string_view need not end in a null. The
        // two lists run in parallel: the count at an index belongs to the notice at the same
        // index.
        list.add_noticedetail(notice.data(), notice.size());
        list.add_detailwordcount(static_cast<uint32_t>(characterCount(notice)));
    }
    return list;
}

SMessageTalk phraseList() {
    SMessageTalk list;
    for (const char* phrase : kQuickPhrases)
        list.add_messagetalk(phrase);
    return list;
}

SMallItems goodsList() {
    SMallItems list;
    for (const Goods& goods : kShopGoods) {
        auto& item = *list.add_items();
        // The new entry is already in the list, so its size numbers the goods from 1.
        item.set_serialid(list.items_size());
        item.set_name(goods.name);
        item.set_description(std::to_string(goods.coins) + "金币");
        // A whole number of fen, as text: the same `priceInFen` by which creditGoods() later
        // recognises a payment.
        item.set_price(std::to_string(goods.priceInFen));
    }
    return list;
}

STableReply entryRefusal() {
    STableReply reply;
    reply.set_ttype(kTooFewCoins);
    return reply;
}

SInSeat readyNotice(int seat, bool ready) {
    SInSeat notice;
    notice.set_iseat(seat);
    notice.set_isseat(ready);
    return notice;
}

CSLeaveRoom leaveNotice(int seat) {
    CSLeaveRoom notice;
    // The field named for a room carries the seat here.
    notice.set_iroomnum(seat);
    notice.set_other("Good");
    return notice;
}

CSLeaveRoom escapeNotice(int seat, int penalty) {
    // Shares the seat with an ordinary leave and overwrites its "Good"; only this form carries a
    // penalty.
    CSLeaveRoom notice = leaveNotice(seat);
    notice.set_other("Bad");
    notice.set_minusbeancount(penalty);
    return notice;
}

SCallCToLeaveGame dismissal() {
    SCallCToLeaveGame notice;
    notice.set_said(kLeaveAfterResult);
    return notice;
}

std::optional<CSChat> relayedChat(const CSChat& chat, int seat) {
    // Built afresh instead of copied, so only the fields set here reach the others, and `bid` is
    // the seat given by the caller, not what the client wrote.
    CSChat relayed;
    relayed.set_bid(seat);
    relayed.set_type(chat.type());
    relayed.set_message(printable(chat.message(), kMaxChatCharacters));
    if (chat.type() == Expression)
        relayed.set_fps(std::min(chat.fps(), kMaxExpressionFrames));
    // The text is tested after printable() has cut it, so a message of which nothing is left is
    // dropped too.
    if ((chat.type() != Phrase && chat.type() != Expression) || relayed.message().empty())
        return std::nullopt;
    return relayed;
}

// Each seat needs a notice of its own, since it holds that seat's hand alone. `seat` indexes the
// hands unchecked.
SGameStart dealNotice(const Deal& deal, int seat) {
    SGameStart notice;
    notice.set_dizhu(deal.firstBidder);
    // Sent now because no later message has a place for them; a client shows them after the bidding.
    addCards(*notice.mutable_commcard(), deal.landlordCards);
    addCards(*notice.mutable_handcardlist(), deal.hands[seat]);
    return notice;
}

QiangdizhuRpy bidNotice(int seat, int ratio, bool biddingOver) {
    QiangdizhuRpy notice;
    notice.set_seatid(seat);
    notice.set_ratio(ratio);
    // `timeout` carries a BidPhase, not a length of time.
    notice.set_timeout(biddingOver ? BiddingOver : BiddingGoesOn);
    return notice;
}

CardInfo landlordNotice(int seat) {
    CardInfo notice;
    // The landlord's seat travels as the number of a card, with no type set.
    notice.set_num(seat);
    return notice;
}

SUserPlayCardRpy playVerdict(bool accepted) {
    SUserPlayCardRpy reply;
    reply.set_ret(accepted);
    return reply;
}

SPlayerActionRpy playNotice(int seat, const CardList& cards) {
    SPlayerActionRpy notice;
    // The cards alone decide the action, so a play that empties the hand goes out as Play as well.
    notice.set_action(static_cast<uint32_t>(cards.empty() ? Action::Pass : Action::Play));
    notice.set_nextseatid(nextSeat(seat));
    addCards(*notice.mutable_pushcardlist(), cards);
    return notice;
}

SGameOver gameOverNotice(bool landlordWon, int amount) {
    SGameOver notice;
    notice.set_isdzy(landlordWon);
    notice.set_winmoney(amount);
    return notice;
}

std::optional<CardList> namedCards(const CUserPlayCard& request, const CardList& hand) {
    const auto& named = request.pushcardlist();
    CardList cards;
    // Goes through the hand and not the request, so the result keeps the order of the hand and
    // holds nothing from outside it.
    std::ranges::copy_if(hand, std::back_inserter(cards), [&](const Card& card) {
        return std::any_of(named.begin(), named.end(),
                           [&](const CardInfo& info) { return names(info, card); });
    });
    // The counts differ when the request names a card that is not in the hand: three named and two
    // found is refused. So is one card named twice, which is found once. An empty request would
    // pass that comparison with 0 and 0, and playNotice() would then tell of a pass, hence the
    // separate test.
    if (cards.empty() || std::ssize(cards) != named.size())
        return std::nullopt;
    return cards;
}

} // namespace practice
