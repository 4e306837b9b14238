#include "practice_server/Hall.h"

#include <sys/resource.h>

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
        _house.config.log("refused a connection from " + origin.to_string() +
                          ": the limit of open files allows no more, and its address holds the most");
        return;
    }
    const auto connection = std::make_shared<Connection>(std::move(socket), *this, _house.config);
    Guest& guest =
        _guests.emplace(connection.get(), Guest{.connection = connection, .origin = origin}).first->second;
    ++_placesHeld;
    startWaiting(guest);
    connection->start();
}

// Room is made from the origin that holds the most places, counting the newcomer's own among them with the
// place he asks for, so that a machine that opens connections, whether it signs them in or not, loses its own
// and nobody else's. A school or a family behind one address keeps its places as long as it holds no more
// than anyone else; our own tests and benchmarks, which all come from one address, lose only their own
// connections.
//
// Of that origin's connections, the one that has waited longest to sign in goes first: an honest client signs
// in one round trip after it connects, so it is never that one. A newcomer takes a signed-in player's place
// only from an origin that would still hold more than his own: the place of the one in the hall that signed
// in first, and only when there is none in the hall, of one at a table. When no origin holds more, as when
// every place is held by a player of his own, he takes the place of whoever has waited longest to sign in, or
// is refused.
bool Hall::makeRoom(const Origin& newcomer) {
    for (;;) {
        const Origin crowded = mostHolding(newcomer);
        const auto holding = _holdings.find(crowded);
        const bool isCrowdedByOthers = crowded != newcomer;
        Guest* longest = nullptr;
        if (holding != _holdings.end() && !holding->second.waiting.empty())
            longest = holding->second.waiting.begin()->second;
        else if (isCrowdedByOthers)
            longest = longestHeldFrom(holding->second);
        else if (!_waiting.empty())
            longest = _waiting.begin()->second;
        if (!longest)
            return false;
        // One that has closed already, and has not yet been heard of, frees nothing.
        const bool isOpen = longest->connection->isOpen();
        close(*longest, longest->signedIn
                            ? "its address holds the most connections, and its file descriptor was needed "
                              "for a player from another"
                            : "it had not signed in, and its file descriptor was needed for another");
        if (isOpen)
            return true;
    }
}

// Ties go to the newcomer's own origin, which is counted with the place that he asks for.
const Origin& Hall::mostHolding(const Origin& newcomer) const {
    const auto own = _holdings.find(newcomer);
    const Origin* most = &newcomer;
    size_t places = (own == _holdings.end() ? 0 : own->second.places()) + 1;
    for (const auto& [origin, holding] : _holdings)
        if (holding.places() > places)
            most = &origin, places = holding.places();
    return *most;
}

Hall::Guest* Hall::longestHeldFrom(const Holding& holding) const {
    for (const auto& [id, guest] : holding.signedIn)
        if (!guest->table)
            return guest;
    return holding.signedIn.empty() ? nullptr : holding.signedIn.begin()->second;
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
