#include "practice_server/Hall.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace practice {
namespace {

// Descriptors that connections leave free: for the accounts and their log, the event loop, the standard
// streams and, when the server runs inside the game, the game's own files and devices.
constexpr rlim_t kReservedDescriptors = 64;

size_t connectionCapacity() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return SIZE_MAX;
    return limit.rlim_cur - std::min(limit.rlim_cur / 2, kReservedDescriptors);
}

} // namespace

void Hall::admit(asio::ip::tcp::socket socket, bool isOutOfDescriptors) {
    const Origin origin = originOf(socket);
    if ((isOutOfDescriptors || _placesHeld >= connectionCapacity()) && !makeRoom(origin)) {
        _house.config.log(
            "refused a connection from " + origin.to_string() +
            ": the limit of open files allows no more, and every place that could be given up is held by "
            "its own address, by one that holds no more, or by a player in a game");
        return;
    }
    const auto connection = std::make_shared<Connection>(std::move(socket), *this, _house.config);
    Guest& guest =
        _guests.emplace(connection.get(), Guest{.connection = connection, .origin = origin}).first->second;
    ++_placesHeld;
    startWaiting(guest);
    connection->start();
}

// Room for a newcomer is made from the origins that hold more places than his own would with him, the one
// that holds the most first, so that a machine that opens connections, whether it signs them in or not, takes
// places only from those that hold more than it, and never brings one below its own. Of such an origin, the
// connection that has waited longest to sign in goes first: an honest client signs in one round trip after it
// connects, so it is never that one. Then the player in the hall who signed in first, and only then one
// seated at a table between games. A player whose game is under way never goes, for he would be booked an
// escape: an origin that holds nobody else is passed over for the next. Failing those, the newcomer's own
// origin gives up its connection that has waited longest, so that a machine that churns loses its own. A
// newcomer from an origin that holds no place yet, on a server full of origins that hold one each, takes the
// place of whoever has waited longest to sign in. Anyone else is refused: his own origin holds the most, and
// room for him could come only from it.
//
// A school or a family behind one address keeps its places as long as it holds no more than anyone else; our
// own tests and benchmarks, which all come from one address, lose only their own connections.
bool Hall::makeRoom(const Origin& newcomer) {
    for (;;) {
        Guest* leaving = leaverFor(newcomer);
        if (!leaving)
            return false;
        // One that has closed already, and has not yet been heard of, frees nothing.
        const bool isOpen = leaving->connection->isOpen();
        close(*leaving, leaving->signedIn
                            ? "its file descriptor was needed for a newcomer from an address that holds "
                              "fewer connections"
                            : "it had not signed in, and its file descriptor was needed for another");
        if (isOpen)
            return true;
    }
}

Hall::Guest* Hall::leaverFor(const Origin& newcomer) const {
    const auto own = _holdings.find(newcomer);
    const size_t ownPlaces = own == _holdings.end() ? 0 : own->second.places();
    // A heap, so that an accept costs one pass over the origins even when many hold only players in a game.
    std::vector<const Holding*> crowded;
    for (const auto& [origin, holding] : _holdings)
        if (holding.places() > ownPlaces + 1)
            crowded.push_back(&holding);
    const auto holdsFewer = [](const Holding* one, const Holding* other) {
        return one->places() < other->places();
    };
    std::ranges::make_heap(crowded, holdsFewer);
    for (; !crowded.empty(); crowded.pop_back()) {
        std::ranges::pop_heap(crowded, holdsFewer);
        if (Guest* leaving = mayGoFrom(*crowded.back()))
            return leaving;
    }
    if (own != _holdings.end() && !own->second.waiting.empty())
        return own->second.waiting.begin()->second;
    if (ownPlaces == 0 && !_waiting.empty())
        return _waiting.begin()->second;
    return nullptr;
}

Hall::Guest* Hall::mayGoFrom(const Holding& holding) {
    if (!holding.waiting.empty())
        return holding.waiting.begin()->second;
    Guest* betweenGames = nullptr;
    for (const auto& [id, guest] : holding.signedIn) {
        if (!guest->seat())
            return guest;
        if (!betweenGames && !guest->table->isPlaying())
            betweenGames = guest;
    }
    return betweenGames;
}

void Hall::close(Guest& guest, const std::string& reason) {
    givePlaceUp(guest);
    guest.connection->drop(reason);
}

void Hall::givePlaceUp(Guest& guest) {
    if (!std::exchange(guest.holdsPlace, false))
        return;
    stopWaiting(guest);
    const auto holding = _holdings.find(guest.origin);
    if (guest.signedIn)
        holding->second.signedIn.erase(guest.signInId);
    --_placesHeld;
    if (holding->second.places() == 0)
        _holdings.erase(holding);
}

void Hall::startWaiting(Guest& guest) {
    if (!guest.holdsPlace)
        return;
    guest.waitingPlace = ++_lastWaitingPlace;
    guest.waitingSince = Clock::now();
    _waiting.emplace(guest.waitingPlace, &guest);
    _holdings[guest.origin].waiting.emplace(guest.waitingPlace, &guest);
    // Otherwise the alarm is set for someone who waits longer.
    if (_waiting.size() == 1)
        awaitNextDeadline();
}

void Hall::stopWaiting(Guest& guest) {
    const uint64_t place = std::exchange(guest.waitingPlace, 0);
    _waiting.erase(place);
    if (const auto holding = _holdings.find(guest.origin); holding != _holdings.end())
        holding->second.waiting.erase(place);
}

void Hall::closeOverdue() {
    const auto deadline = _house.config.signInDeadline;
    const auto now = Clock::now();
    while (!_waiting.empty() && _waiting.begin()->second->waitingSince + deadline <= now)
        close(*_waiting.begin()->second,
              "it did not sign in within " + std::to_string(deadline.count()) + " ms");
    awaitNextDeadline();
}

// One alarm serves them all, set for the one that has waited longest.
void Hall::awaitNextDeadline() {
    if (_waiting.empty())
        return _signInAlarm.cancel();
    const auto due = _waiting.begin()->second->waitingSince + _house.config.signInDeadline;
    _signInAlarm.set(std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()),
                     [this] { closeOverdue(); });
}

} // namespace practice
