/*
 * Builds ready-filled protocol messages so that a test can state in one line what a server says.
 * The functions share no state and return their message by value, so the calls can stand side by
 * side as arguments. A record made here is the input for the table, arrival and refresh messages,
 * and cards written as text become card lists on their way into a message.
 */
#pragma once

#include "room/online/Protocol.h"
#include "support/CardText.h"

// A server's messages to a table. Seats are in the server's numbering.
namespace messages {

// The name doubles as the user id, so players who must be told apart need different names.
inline UerInformation record(unsigned seat, const std::string& name, unsigned coins = 1000) {
    UerInformation player;
    player.set_iseat(seat);
    player.set_uid(name);
    player.set_uname(name);
    player.set_ibean(coins);
    return player;
}

inline STableReply tableOf(std::initializer_list<UerInformation> players, unsigned value = 10) {
    STableReply reply;
    reply.set_tid(value);
    reply.mutable_otheruserinfo()->Add(players.begin(), players.end());
    return reply;
}

inline SInRoom arrival(const UerInformation& player) {
    SInRoom message;
    *message.mutable_userinfo() = player;
    return message;
}

inline SGetUersInfo refresh(const UerInformation& player) {
    SGetUersInfo message;
    *message.add_otheruserinfo() = player;
    return message;
}

inline SInSeat readiness(unsigned seat, bool ready = true) {
    SInSeat message;
    message.set_iseat(seat);
    message.set_isseat(ready);
    return message;
}

// The last three cards are the landlord's.
inline SGameStart deal(std::string_view cards, unsigned firstBidder, bool primerTime = false) {
    // Needs at least three cards, because the split point is taken from the end without a check.
    // Twenty cards give a hand of 17 and three common cards.
    const CardList all = cardsOf(cards);
    SGameStart message;
    *message.mutable_handcardlist() = protocol::toCardInfos({all.begin(), all.end() - 3});
    *message.mutable_commcard() = protocol::toCardInfos({all.end() - 3, all.end()});
    message.set_dizhu(firstBidder);
    // The primer time flag travels in the timeout field as 0 or 1.
    message.set_timeout(primerTime);
    return message;
}

// The phase travels in the timeout field, so it is no number of seconds here.
inline QiangdizhuRpy bid(unsigned seat, unsigned ratio, unsigned phase = 2) {
    QiangdizhuRpy message;
    message.set_seatid(seat);
    message.set_ratio(ratio);
    message.set_timeout(phase);
    return message;
}

// The landlord is announced with a bare CardInfo whose num holds a seat, not a card.
inline CardInfo landlord(unsigned seat) {
    CardInfo message;
    message.set_num(seat);
    return message;
}

// No cards are a pass.
inline SPlayerActionRpy moveOf(unsigned seat, std::string_view cards = {}) {
    SPlayerActionRpy message;
    message.set_action(cards.empty() ? 1 : 2);
    *message.mutable_pushcardlist() = protocol::toCardInfos(cardsOf(cards));
    // The turn goes round by seat number, so seat 2 is followed by seat 0.
    message.set_nextseatid((seat + 1) % 3);
    return message;
}

inline SUserPlayCardRpy verdict(bool accepted) {
    SUserPlayCardRpy message;
    message.set_ret(accepted);
    return message;
}

inline SGameOver gameOver(bool landlordWon, unsigned amount) {
    SGameOver message;
    message.set_isdzy(landlordWon);
    message.set_winmoney(amount);
    return message;
}

// The seat goes into iroomnum, which holds no room number here.
inline CSLeaveRoom departure(unsigned seat, const std::string& how, unsigned penalty = 0) {
    CSLeaveRoom message;
    message.set_iroomnum(seat);
    message.set_other(how);
    message.set_minusbeancount(penalty);
    return message;
}

inline SCallCToLeaveGame dismissal(unsigned said) {
    SCallCToLeaveGame message;
    message.set_said(said);
    return message;
}

inline CQuestFinish mission(unsigned index, unsigned state) {
    CQuestFinish message;
    message.set_iquest(index);
    message.set_rep(state);
    return message;
}

inline CSChat chat(unsigned seat, unsigned type, const std::string& text, unsigned frames = 0) {
    CSChat message;
    message.set_bid(seat);
    message.set_type(type);
    message.set_message(text);
    message.set_fps(frames);
    return message;
}

} // namespace messages
