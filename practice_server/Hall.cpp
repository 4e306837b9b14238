#include "practice_server/Hall.h"

#include "practice_server/Messages.h"
#include "practice_server/Text.h"
#include "server/MessageDefine.h"

#include <algorithm>
#include <ctime>

namespace practice {
namespace {

constexpr size_t kMaxIdentityBytes = 256;

// Rewards renew at the players' midnight, not at Greenwich's.
std::chrono::sys_days localToday() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return floor<days>(system_clock::from_time_t(now) + seconds(local.tm_gmtoff));
}

SFindPassWord passwordRefusal() {
    SFindPassWord reply;
    reply.set_ret(0);
    return reply;
}

} // namespace

void Hall::cutConnections() {
    for (auto& [connection, guest] : _guests) {
        guest.connection->close();
        signOut(guest);
    }
}

void Hall::onMessage(Connection& connection, const MessageLite& message) {
    try {
        dispatch(_guests.at(&connection), message);
    } catch (const StorageError& error) {
        close(_guests.at(&connection), error.what());
    }
}

// The place first, so that a debt of its origin's is paid with it before a game that its leaving ends could
// call someone else away for it.
void Hall::onClosed(Connection& connection) {
    Guest& guest = _guests.at(&connection);
    givePlaceUp(guest);
    signOut(guest);
    _stays.erase(guest.stayPlace);
    _guests.erase(&connection);
}

template <class Request>
void Hall::serve(Guest& guest, const MessageLite& message) {
    const auto& request = static_cast<const Request&>(message);
    if (guest.isSenderOf(request))
        handle(guest, request);
}

template <class Request>
void Hall::serveAtTable(Guest& guest, const MessageLite& message) {
    const auto& request = static_cast<const Request&>(message);
    if (const auto seat = guest.seat(); seat && guest.isSenderOf(request))
        guest.table->handle(*seat, request);
}

void Hall::dispatch(Guest& guest, const MessageLite& message) {
    switch (MessageDefine::shared()->typeOfMessage(&message)) {
    case MsgType::CLoginRequest:
        return guest.connection->send(signIn(guest, static_cast<const CLoginRequest&>(message)));
    case MsgType::CFindPassWord: return guest.connection->send(passwordRefusal());
    case MsgType::CLogout: return serve<CLogout>(guest, message);
    case MsgType::CInHall: return serve<CInHall>(guest, message);
    case MsgType::CNotice: return serve<CNotice>(guest, message);
    case MsgType::CMessageTalk: return serve<CMessageTalk>(guest, message);
    case MsgType::COpenMall: return serve<COpenMall>(guest, message);
    case MsgType::GetDataForSever: return serve<GetDataForSever>(guest, message);
    case MsgType::GetDataForSQL: return serve<GetDataForSQL>(guest, message);
    case MsgType::CGetDayMoney: return serve<CGetDayMoney>(guest, message);
    case MsgType::CInRoom: return serve<CInRoom>(guest, message);
    case MsgType::CSLeaveRoom: return serve<CSLeaveRoom>(guest, message);
    case MsgType::CInSeat: return serveAtTable<CInSeat>(guest, message);
    case MsgType::CQiangdizhu: return serveAtTable<CQiangdizhu>(guest, message);
    case MsgType::CUserPlayCard: return serveAtTable<CUserPlayCard>(guest, message);
    case MsgType::CSChat: return serveAtTable<CSChat>(guest, message);
    case MsgType::UerInformation: return describe(guest, static_cast<const UerInformation&>(message));
    default: return;
    }
}

void Hall::handle(Guest& guest, const CInHall&) {
    // Some ways back to the hall send no word of leaving.
    leaveTable(guest);
    guest.connection->send(roomList());
}

void Hall::handle(Guest& guest, const CNotice&) {
    guest.connection->send(noticeList());
}

void Hall::handle(Guest& guest, const CMessageTalk&) {
    guest.connection->send(phraseList());
}

void Hall::handle(Guest& guest, const COpenMall&) {
    guest.connection->send(goodsList());
}

void Hall::handle(Guest& guest, const CGetDayMoney&) {
    const DailyReward reward = _house.accounts.claimDailyReward(guest.account, localToday());
    SGetDayMoney reply;
    reply.set_idaynum(reward.daysInARow);
    reply.set_isget(reward.alreadyTaken);
    guest.connection->send(reply);
}

void Hall::handle(Guest& guest, const CInRoom& request) {
    leaveTable(guest);
    Account account = _house.accounts.get(guest.account);
    if (request.iroomnum() >= kRooms.size() || account.coins < kRooms[request.iroomnum()].entryCoins)
        return guest.connection->send(entryRefusal());
    guest.table = tableIn(kRooms[request.iroomnum()]);
    guest.table->enter(*guest.connection, std::move(account));
}

// The player's information page sends his own record, in which the seat's field carries the sign-in id. Of it
// only the name, checked as a rename is, and the sex are his to change; the coins that it names are not.
void Hall::describe(Guest& guest, const UerInformation& record) {
    if (!guest.signedIn || record.iseat() != guest.signInId)
        return;
    const Account account = _house.accounts.get(guest.account);
    const auto name = playerName(record.uname());
    const bool isWoman = record.bsex() == "女" || (record.bsex() != "男" && account.isWoman);
    _house.accounts.describe(guest.account, name.value_or(account.name), isWoman);
}

SLoginReply Hall::signIn(Guest& guest, const CLoginRequest& request) {
    if (request.userimei().empty() || request.userimei().size() > kMaxIdentityBytes)
        return signInReply(SignIn::Refused);
    std::optional<Account> known = _house.accounts.find(request.userimei());
    if (!known && !_newAccounts.admit(guest.origin)) {
        _house.config.log("held back a new identity from " + guest.origin.to_string() +
                          ": its address has made too many accounts of late");
        return signInReply(SignIn::Refused);
    }
    const AccountId account = known ? known->id : _house.accounts.findOrCreate(request.userimei()).id;
    // The identity is the player's own, so the newer connection is his, and the older one most likely lost to
    // a network that failed unnoticed. A client cannot take up a game from the middle, so that is an escape.
    if (const auto holder = _signedIn.find(account); holder != _signedIn.end()) {
        Guest& older = *holder->second;
        if (&older != &guest)
            close(older, "its player signed in again on another connection");
        signOut(older);
    }
    signOut(guest);
    stopWaiting(guest);
    guest.signedIn = true;
    guest.account = account;
    guest.signInId = ++_lastSignInId;
    _signedIn[account] = &guest;
    if (guest.holdsPlace)
        _holdings.at(guest.origin).signedIn.emplace(guest.signInId, &guest);

    SLoginReply reply = signInReply(SignIn::Accepted);
    reply.set_bid(guest.signInId);
    // Read again: ending the older connection may have cost an escape.
    *reply.mutable_userinfo() = playerRecord(_house.accounts.get(account));
    return reply;
}

// A connection that stays after signing out has the same time as a new one to sign in again.
void Hall::signOut(Guest& guest) {
    leaveTable(guest);
    forgetSignIn(guest);
}

// A connection that still holds its place waits to sign in again.
void Hall::forgetSignIn(Guest& guest) {
    if (std::exchange(guest.signedIn, false)) {
        _signedIn.erase(guest.account);
        if (guest.holdsPlace)
            _holdings.at(guest.origin).signedIn.erase(guest.signInId);
        startWaiting(guest);
    }
}

void Hall::sendRecord(Guest& guest) {
    UerInformation record = playerRecord(_house.accounts.get(guest.account));
    // The record replaces the one from which a client knows its own seat.
    if (const auto seat = guest.seat())
        record.set_iseat(*seat);
    guest.connection->send(record);
}

// The table of that room where the most people are waiting, or else a new one.
std::shared_ptr<Table> Hall::tableIn(const Room& room) {
    std::erase_if(_tables, [](const auto& table) { return table.expired(); });
    std::shared_ptr<Table> best;
    for (const auto& held : _tables) {
        auto table = held.lock();
        if (&table->room() == &room && table->hasRoom() && table->people() > (best ? best->people() : 0))
            best = std::move(table);
    }
    if (!best) {
        best = std::make_shared<Table>(_house, room);
        _tables.push_back(best);
    }
    return best;
}

void Hall::leaveTable(Guest& guest) {
    if (const auto seat = guest.seat())
        guest.table->leave(*seat);
    guest.table.reset();
}

} // namespace practice
