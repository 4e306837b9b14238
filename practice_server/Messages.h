#pragma once

#include "practice_server/Accounts.h"
#include "practice_server/Dealer.h"
#include "server/MsgType.pb.h"

// The server's values in the form that the wire has for them.
namespace practice {

// The game shows 账号异常！ for a refusal: of an unusable identity, or of a new one from an address that has
// made too many accounts of late.
enum class SignIn { Accepted = 1, Refused = 2 };
enum class Action { Pass = 1, Play = 2, HandEmptied = 4 };

UerInformation playerRecord(const Account& account);

SLoginReply signInReply(SignIn result);
STableToGet roomList();
SNotice noticeList();
SMessageTalk phraseList();
SMallItems goodsList();

STableReply entryRefusal();
SInSeat readyNotice(int seat, bool ready);
CSLeaveRoom leaveNotice(int seat);
CSLeaveRoom escapeNotice(int seat, int penalty);
SCallCToLeaveGame dismissal();
// The chat as the others get it, cut to size; nothing for a chat of an unknown kind or without a text.
std::optional<CSChat> relayedChat(const CSChat& chat, int seat);

SGameStart dealNotice(const Deal& deal, int seat);
QiangdizhuRpy bidNotice(int seat, int ratio, bool biddingOver);
CardInfo landlordNotice(int seat);
SUserPlayCardRpy playVerdict(bool accepted);
// No cards means a pass.
SPlayerActionRpy playNotice(int seat, const CardList& cards);
SGameOver gameOverNotice(bool landlordWon, int amount);

// The cards of `hand` that the request names; nothing when it names none, or one that the hand lacks.
std::optional<CardList> namedCards(const CUserPlayCard& request, const CardList& hand);

} // namespace practice
