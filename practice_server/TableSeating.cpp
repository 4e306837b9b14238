/*
 * Fills and empties the three seats between games and carries the table's messages to the people
 * in them. A newcomer or a readiness request first clears out dismissed players; once no person at
 * the table is still unready, computer players fill the gaps and the alarm is set for the deal.
 * The steps share `_players`, where an empty entry is a free seat and an entry without a person
 * belongs to a computer player or to someone sent away. Sending goes through `tell`, which passes
 * over seats without a person.
 */
#include "practice_server/Table.h"

#include "practice_server/Messages.h"

#include <algorithm>

namespace practice {
namespace {

// A computer player brings this many times the room's entry coins, and a little more so that no two look
// alike.
constexpr int kComputerPurse = 20;

} // namespace

int Table::people() const {
    return static_cast<int>(
        std::ranges::count_if(kAllSeats, [&](int seat) { return personAt(seat) != nullptr; }));
}

std::optional<int> Table::seatOf(const Connection& person) const {
    for (const int seat : kAllSeats)
        if (personAt(seat) == &person)
            return seat;
    return std::nullopt;
}

void Table::enter(Connection& person, Account account) {
    _arrivals.admit(_house.config.relayRate);
    // A deal may already be pending, and the newcomer has not said ready, so it must not go ahead.
    _alarm.cancel();
    clearDismissed();
    // Comes after the clearing, so that a dismissed player's seat is used before a computer player
    // loses its own.
    const int seat = freeSeat();
    // A result panel that is still to open will credit this seat with the coins of its last holder.
    _players[seat] = Player{.account = std::move(account), .person = &person, .outdated = _hasPlayed};

    STableReply reply;
    reply.set_tid(_room.baseCoins);
    reply.set_iseat(seat);
    // The newcomer's own record comes first, then the others in playing order: for seat 1 that is
    // 1, 2, 0. Empty seats are left out.
    for (const int listed : {seat, nextSeat(seat), previousSeat(seat)})
        if (_players[listed])
            *reply.add_otheruserinfo() = recordOf(listed);
    person.send(reply);
    announce(seat);
}

void Table::leave(int seat) {
    if (_game) {
        withAccounts([&] { escape(seat); });
        // The others have had the escape notice, so the seat is emptied without a leave notice. If
        // the accounts failed, all seats are already empty and this changes nothing.
        _players[seat].reset();
        letGoOfThoseCalledAway();
    } else {
        vacate(seat);
        // The one who left may have been the last person not ready.
        dealWhenReady();
    }
}

void Table::handle(int seat, const CInSeat& request) {
    // Going back and forth would have the others told again and again, and only the way back can be paced
    // without keeping anyone from a game: the game's own client never takes it.
    Player& player = playerAt(seat);
    // The pace is asked last, so a repeated request or one made during a game does not count as a
    // withdrawal.
    if (_game || player.ready == request.isseat() ||
        (!request.isseat() && !player.withdrawals.admit(_house.config.relayRate)))
        return;
    clearDismissed();
    setReady(seat, request.isseat());
    dealWhenReady();
}

void Table::handle(int seat, const CSChat& request) {
    // Dropped without a word: a chat has no answer.
    if (const auto chat = relayedChat(request, seat);
        chat && playerAt(seat).chats.admit(_house.config.relayRate))
        tellOthers(seat, *chat);
}

// Throws on an empty seat, so callers that may meet one look at `_players` or `personAt` first.
Table::Player& Table::playerAt(int seat) {
    auto& player = _players[seat];
    if (!player)
        throw std::logic_error("nobody has seat " + std::to_string(seat));
    return *player;
}

Connection* Table::personAt(int seat) const {
    const auto& player = _players[seat];
    return player ? player->person : nullptr;
}

UerInformation Table::recordOf(int seat) {
    const Player& player = playerAt(seat);
    UerInformation record = playerRecord(player.account);
    record.set_iseat(seat);
    record.set_bset(player.ready);
    return record;
}

int Table::freeSeat() {
    for (const int seat : kAllSeats)
        if (!_players[seat])
            return seat;
    // Needs a seat without a person, which `hasRoom` makes sure of when asked before `enter`; with
    // three people there would be nothing to dereference. For a person, a computer and a computer
    // it gives seat 1.
    const int computerSeat = *std::ranges::find_if(kAllSeats, [&](int seat) { return !personAt(seat); });
    vacate(computerSeat);
    return computerSeat;
}

void Table::vacate(int seat) {
    // Emptied before the notice goes out, so the one who leaves does not get it.
    _players[seat].reset();
    tellAll(leaveNotice(seat));
}

void Table::clearDismissed() {
    for (const int seat : kAllSeats)
        if (_players[seat] && playerAt(seat).dismissed)
            vacate(seat);
}

void Table::seatComputer(int seat) {
    Player computer;
    const auto isNamesake = [&](const std::optional<Player>& other) {
        return other && other->account.name == computer.account.name;
    };
    // The counter is shared by all tables, so names go round the whole hall, and those already
    // used here are skipped. At most two others are seated, so three different names are enough
    // for the loop to end.
    do {
        const int index = static_cast<int>(_house.computersSeated++ % kComputerNames.size());
        // With 1000 entry coins and 50 base coins, index 2 gets 20 * 1000 + 2 * 50 = 20100.
        const int coins = kComputerPurse * _room.entryCoins + index * _room.baseCoins;
        computer = {.account = {index + 1, kComputerNames[index].name, coins, kComputerNames[index].isWoman}};
    } while (std::ranges::any_of(_players, isNamesake));
    _players[seat] = std::move(computer);
    announce(seat);
}

void Table::announce(int seat) {
    SInRoom notice;
    *notice.mutable_userinfo() = recordOf(seat);
    tellOthers(seat, notice);
}

void Table::setReady(int seat, bool ready) {
    if (std::exchange(playerAt(seat).ready, ready) != ready)
        tellAll(readyNotice(seat, ready));
}

void Table::dealWhenReady() {
    // Someone may just have withdrawn his readiness, so a pending deal is dropped before the seats
    // are looked at again.
    _alarm.cancel();
    const auto keepsWaiting = [&](int seat) { return personAt(seat) && !playerAt(seat).ready; };
    // Without people the computer players would play among themselves, so nothing is dealt.
    if (people() == 0 || std::ranges::any_of(kAllSeats, keepsWaiting))
        return;
    for (const int seat : kAllSeats) {
        if (!_players[seat])
            seatComputer(seat);
        // Tells of a change only, so people who are ready already are not announced twice.
        setReady(seat, true);
    }
    _alarm.set(_house.config.thinkTime, [this] { withAccounts([this] { deal(); }); });
}

void Table::tell(int seat, const MessageLite& message) {
    if (Connection* person = personAt(seat))
        person->send(message);
}

void Table::tellAll(const MessageLite& message) {
    for (const int seat : kAllSeats)
        tell(seat, message);
}

void Table::tellOthers(int seat, const MessageLite& message) {
    tell(nextSeat(seat), message);
    tell(previousSeat(seat), message);
}

} // namespace practice
