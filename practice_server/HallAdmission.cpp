#include "practice_server/Hall.h"
#include "practice_server/Limits.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace practice {
namespace {

Limits connectionLimits() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    return limitsUnder(limit.rlim_cur);
}

} // namespace

const char* Hall::reasonFor(Admission refusal) {
    switch (refusal) {
    case Admission::EveryPlaceLent:
        return "only players in games could have made room, and every place kept above the limit is lent";
    case Admission::StaysTooYoung:
        return "only players in games could have made room, and the descriptors left are held by players "
               "called away after their games, who have not had their results before them long enough";
    default:
        return "nobody may go for it: every place that could be given up is held by its own address, by one "
               "that holds no more, or by a player in a game";
    }
}

void Hall::admit(asio::ip::tcp::socket socket, bool isOutOfDescriptors) {
    const Origin origin = originOf(socket);
    if (isOutOfDescriptors || _placesHeld >= connectionLimits().capacity) {
        if (const Admission admission = makeRoom(origin, !isOutOfDescriptors); admission != Admission::Made) {
            _house.config.log("refused a connection from " + origin.to_string() +
                              ": the limit of open files allows no more, and " + reasonFor(admission));
            return;
        }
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
// connects. Then the player in the hall who signed in first, and only then one seated at a table between
// games. A player whose game is under way never goes, for he would be booked an escape: an origin that holds
// nobody else is passed over for the next. Failing those, the newcomer's own origin gives up its connection
// that has waited longest, so that a machine that churns loses its own.
//
// When nobody may go but an origin was passed over because its players were all in games, the newcomer is
// let in above the capacity, on a few places that the server keeps for that, and the one of those origins
// that holds the most owes a place. It pays it back with the next place that it gives up, and at the end of
// each of its players' games, which calls him away: his connection closes once he has had time to see his
// result, or sooner when a newcomer needs its descriptor and it has stayed the longest. What an origin owes
// counts as given back already: it never owes so much that paying would bring it below the newcomer's own
// count, and it cannot take back the places that it pays, for while the server is full its newcomers are
// refused.
//
// Only when no place can be lent, and his origin holds no place yet, does the connection on the whole server
// that has waited longest to sign in go, wherever it comes from: in a burst of newcomers that is the one who
// came a moment before, and a lent place spares him. Anyone else is refused: his own origin holds the most,
// and room for him could come only from it.
//
// A school or a family behind one address keeps its places as long as it holds no more than anyone else; our
// own tests and benchmarks, which all come from one address, lose only their own connections.
Hall::Admission Hall::makeRoom(const Origin& newcomer, bool mayOverdraw) {
    for (;;) {
        const Choice choice = leaverFor(newcomer);
        Admission lending = Admission::NobodyMayGo;
        if (!choice.leaving && mayOverdraw && choice.lender) {
            lending = overdraw(newcomer, *choice.lender);
            if (lending == Admission::Made)
                return Admission::Made;
        }
        Guest* const leaving = choice.leaving ? choice.leaving : choice.longestWaiting;
        if (!leaving)
            return lending;
        // One that has closed already, and has not yet been heard of, frees nothing.
        if (!leaving->connection->isOpen()) {
            givePlaceUp(*leaving);
            continue;
        }
        close(
            *leaving,
            leaving->signedIn
                ? "its file descriptor was needed for a newcomer from an address that holds fewer connections"
                : "it had not signed in, and its file descriptor was needed for another",
            true);
        return Admission::Made;
    }
}

Hall::Choice Hall::leaverFor(const Origin& newcomer) {
    const auto own = _holdings.find(newcomer);
    const size_t ownPlaces = own == _holdings.end() ? 0 : own->second.places();
    // A heap, so that an accept costs one pass over the origins even when many hold only players in a game.
    std::vector<Holdings::value_type*> crowded;
    for (auto& holding : _holdings)
        if (holding.second.standing() > ownPlaces + 1)
            crowded.push_back(&holding);
    const auto holdsFewer = [](const Holdings::value_type* one, const Holdings::value_type* other) {
        return one->second.standing() < other->second.standing();
    };
    std::ranges::make_heap(crowded, holdsFewer);
    Choice choice;
    for (; !crowded.empty(); crowded.pop_back()) {
        std::ranges::pop_heap(crowded, holdsFewer);
        if ((choice.leaving = mayGoFrom(crowded.back()->second)))
            return choice;
        if (!choice.lender)
            choice.lender = crowded.back();
    }
    if (own != _holdings.end() && !own->second.waiting.empty())
        choice.leaving = own->second.waiting.begin()->second;
    else if (ownPlaces == 0 && !_waiting.empty())
        choice.longestWaiting = _waiting.begin()->second;
    return choice;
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

// The connections that stay while their players see their results hold descriptors of the reserve beside the
// lent places. Only when they have taken all that is theirs and those that the lent places leave does a
// newcomer have the descriptor of the one that has stayed longest, once it has stayed the shortest stay: its
// player has had his result before him for a while, and for longer than anyone else who stays.
Hall::Admission Hall::overdraw(const Origin& newcomer, Holdings::value_type& lender) {
    const Limits limits = connectionLimits();
    const size_t lendable = limits.capacity + limits.overdraft;
    if (_placesHeld >= lendable)
        return Admission::EveryPlaceLent;
    while (_placesHeld + _stays.size() >= lendable + limits.stays) {
        if (Clock::now() - _stays.begin()->second->staysSince < _house.config.shortestStay)
            return Admission::StaysTooYoung;
        endLongestStay();
    }
    ++lender.second.owed;
    ++_placesOwed;
    _house.config.log("let a connection from " + newcomer.to_string() +
                      " in above the limit of open files, for only players in games could have made room: " +
                      lender.first.to_string() + " owes a place, which it gives back at the end of a game");
    return Admission::Made;
}

// The player reaches the end of his game, so he is between games, and the rule would let him go anyway. He
// leaves his seat as a dismissed player does, and so spoils nobody's result.
bool Hall::repaysAfterGame(Guest& guest) {
    if (!guest.holdsPlace || _holdings.at(guest.origin).owed == 0)
        return false;
    givePlaceUp(guest);
    // Not through signOut: the table that asks lets go of him itself, and lasts while he holds it.
    forgetSignIn(guest);
    guest.stayPlace = ++_lastStayPlace;
    guest.staysSince = Clock::now();
    _stays.emplace(guest.stayPlace, &guest);
    guest.connection->dropAfterSending("its game is over, and its address owed a place that the server had "
                                       "lent to a newcomer for whom only players in games could make room",
                                       _house.config.timeToSeeResult);
    return true;
}

// Its descriptor is free once the socket closes, before the hall hears of it.
void Hall::endLongestStay() {
    Guest& longest = *_stays.begin()->second;
    _stays.erase(std::exchange(longest.stayPlace, 0));
    longest.connection->drop("its player had seen his result, and its file descriptor was needed for a "
                             "newcomer for whom only players in games could have made room");
}

// The table hears of it at once, as it would of a player who leaves: it is told of the close only after the
// events already queued, among which may be the deal of a table whose pause has just ended, and a player
// dealt in would have his close booked as an escape.
void Hall::close(Guest& guest, const std::string& reason, bool isTakenOver) {
    givePlaceUp(guest, isTakenOver);
    leaveTable(guest);
    guest.connection->drop(reason);
}

// A place given up pays its origin's debt first. One that a newcomer takes over at once leaves the server as
// full as it was, and pays nothing unless its origin would otherwise owe all that it holds, and so lose its
// last player after his game: that happens when the longest waiting connection anywhere goes.
void Hall::givePlaceUp(Guest& guest, bool isTakenOver) {
    if (!std::exchange(guest.holdsPlace, false))
        return;
    stopWaiting(guest);
    const auto holding = _holdings.find(guest.origin);
    if (guest.signedIn)
        holding->second.signedIn.erase(guest.signInId);
    --_placesHeld;
    if (!isTakenOver || holding->second.owed >= holding->second.places())
        settleDebts(holding->second);
    if (holding->second.places() == 0)
        _holdings.erase(holding);
}

// Unless the giver owes, the server is nearer its capacity, and the largest debts are forgiven as far as they
// exceed what it still holds above it: nobody is called away for a newcomer who has gone.
void Hall::settleDebts(Holding& giver) {
    if (_placesOwed == 0)
        return;
    if (giver.owed > 0) {
        --giver.owed;
        --_placesOwed;
        return;
    }
    const size_t capacity = connectionLimits().capacity;
    const size_t aboveCapacity = _placesHeld > capacity ? _placesHeld - capacity : 0;
    while (_placesOwed > aboveCapacity) {
        Holding& largest = std::ranges::max_element(_holdings, {}, [](const auto& holding) {
                               return holding.second.owed;
                           })->second;
        --largest.owed;
        --_placesOwed;
    }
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
