#pragma once

#include "cards/RandomSource.h"
#include "practice_server/Accounts.h"
#include "practice_server/Alarm.h"
#include "practice_server/Books.h"
#include "practice_server/Connection.h"
#include "practice_server/Game.h"
#include "server/MsgType.pb.h"

namespace practice {

// What all tables share.
struct House {
    asio::io_context& io;
    const Config& config;
    Accounts& accounts;
    Dealer dealer{config.shuffleSeed};
    // Varies the computer players' leads.
    RandomSource whim = std::minstd_rand(config.shuffleSeed.value_or(1));
    size_t computersSeated = 0;
    // Asked of each person at a table once a game has ended and he has heard how: whether the hall takes his
    // place back, and with it his connection.
    std::function<bool(Connection& person)> callsAway = [](Connection&) { return false; };
};

// Three seats and the games played at them: takes the people's requests to the referee, moves for computer
// players and silent people, tells everyone what happened, and books the results.
class Table {
public:
    Table(House& house, const Room& room) : _house(house), _room(room), _alarm(house.io) {}

    const Room& room() const { return _room; }
    int people() const;
    // Between games a computer player gives up its seat to a person.
    bool hasRoom() const {
        return !_game && people() < kSeatCount && _arrivals.allows(_house.config.relayRate);
    }
    std::optional<int> seatOf(const Connection& person) const;
    // From the deal to the result or an escape.
    bool isPlaying() const { return _game.has_value(); }

    void enter(Connection& person, Account account);
    // During a game this is an escape.
    void leave(int seat);

    void handle(int seat, const CInSeat& request);
    void handle(int seat, const CQiangdizhu& request);
    void handle(int seat, const CUserPlayCard& request);
    void handle(int seat, const CSChat& request);

private:
    struct Player {
        Account account;
        // Null for a computer player, and for a person who has been sent away.
        Connection* person = nullptr;
        bool ready = false;
        // Left with too few coins, or called away by the hall after the game. The seat is cleared only when
        // the table next stirs, because a client that hears of a leaver resets the very game whose result it
        // is about to show.
        bool dismissed = false;
        // The others may hold a wrong record of this player, so it is announced again with the next deal.
        bool outdated = false;
        // Of a person's turns, how many in a row have run out.
        int turnsRunOut = 0;
        Pace chats;
        // Of readiness.
        Pace withdrawals;
    };

    // TableSeating.cpp
    // The seat must be taken.
    Player& playerAt(int seat);
    Connection* personAt(int seat) const;
    UerInformation recordOf(int seat);
    int freeSeat();
    void vacate(int seat);
    void clearDismissed();
    void seatComputer(int seat);
    void announce(int seat);
    void setReady(int seat, bool ready);
    void dealWhenReady();
    void tell(int seat, const MessageLite& message);
    void tellAll(const MessageLite& message);
    void tellOthers(int seat, const MessageLite& message);

    // TablePlay.cpp
    // A game must be under way.
    Game& game();
    void deal();
    void refreshRecords();
    void awaitMove();
    bool movedByComputer(int seat);
    void moveUnattended();
    void noteAction(int seat);
    void bid(int seat, bool yes);
    bool play(int seat, const CardList& cards);
    void afterPlay();
    void finish();
    void escape(int seat);
    void endGame(const Settlement& settlement);
    void letGoOfThoseCalledAway();
    void withAccounts(const std::function<void()>& work);

    House& _house;
    const Room& _room;
    PerSeat<std::optional<Player>> _players;
    std::optional<Game> _game;
    bool _hasPlayed = false;
    // Counted for the table, not for the person, because an identity costs nothing.
    Pace _arrivals;
    // The table waits for one thing at a time: the deal, or a move.
    Alarm _alarm;
};

} // namespace practice
