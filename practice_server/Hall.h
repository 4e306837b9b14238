#pragma once

#include "practice_server/OriginPace.h"
#include "practice_server/Table.h"

#include <map>

namespace practice {

// Everyone who is connected: signs them in, answers what they ask in the lobby, and shows them to a table.
class Hall final : public Connection::Observer {
public:
    Hall(asio::io_context& io, const Config& config, Accounts& accounts)
        : _house{io, config, accounts}, _signInAlarm(io),
          _newAccounts(config.newAccountRate, config.maxCountedOrigins) {
        _house.callsAway = [this](Connection& person) { return repaysAfterGame(_guests.at(&person)); };
    }

    // Near the limit of open files, or when the process has run out of descriptors, makes room by closing a
    // connection of an origin that holds more than the newcomer's, or of his own, or lets him in above the
    // limit on the debt of an origin whose players are all in games, or else closes the new one.
    void admit(asio::ip::tcp::socket socket, bool isOutOfDescriptors);
    void cutConnections();

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        std::shared_ptr<Connection> connection;
        Origin origin;
        // Until the hall closes the connection or hears that it has closed, it holds a place of its origin's.
        bool holdsPlace = true;
        // Given up for a debt of its origin's: the connection stays open a while for its player to see his
        // result, and closes. Meanwhile its place in the queue of those that stay, and since when it stays.
        uint64_t stayPlace = 0;
        Clock::time_point staysSince;
        bool signedIn = false;
        // While it is not signed in: its place in the queue of those that wait, and since when it waits.
        uint64_t waitingPlace = 0;
        Clock::time_point waitingSince;
        // These two mean something only from the sign-in to the sign-out.
        AccountId account = 0;
        uint32_t signInId = 0;
        // A table lasts as long as one of its guests holds it.
        std::shared_ptr<Table> table;

        std::optional<int> seat() const { return table ? table->seatOf(*connection) : std::nullopt; }
        bool isSenderOf(const auto& request) const { return signedIn && request.bid() == signInId; }
    };

    void onMessage(Connection& connection, const MessageLite& message) override;
    void onClosed(Connection& connection) override;
    void dispatch(Guest& guest, const MessageLite& message);
    template <class Request>
    void serve(Guest& guest, const MessageLite& message);
    template <class Request>
    void serveAtTable(Guest& guest, const MessageLite& message);

    void handle(Guest& guest, const CLogout&) { signOut(guest); }
    void handle(Guest& guest, const CInHall&);
    void handle(Guest& guest, const CNotice&);
    void handle(Guest& guest, const CMessageTalk&);
    void handle(Guest& guest, const COpenMall&);
    void handle(Guest& guest, const GetDataForSever&) { sendRecord(guest); }
    void handle(Guest& guest, const GetDataForSQL&) { sendRecord(guest); }
    void handle(Guest& guest, const CGetDayMoney&);
    void handle(Guest& guest, const CInRoom& request);
    void handle(Guest& guest, const CSLeaveRoom&) { leaveTable(guest); }
    void describe(Guest& guest, const UerInformation& record);

    // The connections of one origin that hold a place: those that wait, in the order in which they began to,
    // and those that are signed in, in the order in which they did. And of the places that the server has
    // lent above its capacity, those that the origin is to give back; it always holds more than it owes.
    struct Holding {
        std::map<uint64_t, Guest*> waiting;
        std::map<uint32_t, Guest*> signedIn;
        size_t owed = 0;

        size_t places() const { return waiting.size() + signedIn.size(); }
        // What it will hold once it has paid.
        size_t standing() const { return places() - owed; }
    };
    using Holdings = std::map<Origin, Holding>;

    struct Choice {
        Guest* leaving = nullptr;
        // When nobody may go: the origin that holds the most of those passed over because all of their
        // players who could have gone are in games.
        Holdings::value_type* lender = nullptr;
        // When nobody may go and the newcomer's origin holds nothing: the connection on the whole server that
        // has waited longest to sign in, which goes only if no place can be lent.
        Guest* longestWaiting = nullptr;
    };
    // How a newcomer fared, and why he is refused.
    enum class Admission { Made, NobodyMayGo, EveryPlaceLent, StaysTooYoung };

    static const char* reasonFor(Admission refusal);
    Admission makeRoom(const Origin& newcomer, bool mayOverdraw);
    Choice leaverFor(const Origin& newcomer);
    // Null when all of them are players in a game.
    static Guest* mayGoFrom(const Holding& holding);
    Admission overdraw(const Origin& newcomer, Holdings::value_type& lender);
    bool repaysAfterGame(Guest& guest);
    void endLongestStay();
    void close(Guest& guest, const std::string& reason, bool isTakenOver = false);
    void givePlaceUp(Guest& guest, bool isTakenOver = false);
    void settleDebts(Holding& giver);

    void startWaiting(Guest& guest);
    void stopWaiting(Guest& guest);
    void closeOverdue();
    void awaitNextDeadline();

    SLoginReply signIn(Guest& guest, const CLoginRequest& request);
    void signOut(Guest& guest);
    void forgetSignIn(Guest& guest);
    void sendRecord(Guest& guest);
    std::shared_ptr<Table> tableIn(const Room& room);
    void leaveTable(Guest& guest);

    House _house;
    std::map<const Connection*, Guest> _guests;
    std::map<AccountId, Guest*> _signedIn;
    // Those that have not signed in, in the order in which they began to wait.
    std::map<uint64_t, Guest*> _waiting;
    uint64_t _lastWaitingPlace = 0;
    Holdings _holdings;
    size_t _placesHeld = 0;
    // The debts of all the origins together, which never exceed the places held above the capacity.
    size_t _placesOwed = 0;
    // Connections that have given up their places but stay open for their players to see their results, in
    // the order in which they began to stay: they hold descriptors of the reserve, and past their share of it
    // those that the places lent above the capacity would need.
    std::map<uint64_t, Guest*> _stays;
    uint64_t _lastStayPlace = 0;
    Alarm _signInAlarm;
    OriginPace _newAccounts;
    std::vector<std::weak_ptr<Table>> _tables;
    uint32_t _lastSignInId = 0;
};

} // namespace practice
