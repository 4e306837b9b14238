#pragma once

#include "practice_server/Table.h"

#include <map>

namespace practice {

// Everyone who is connected: signs them in, answers what they ask in the lobby, and shows them to a table.
class Hall final : public Connection::Observer {
public:
    Hall(asio::io_context& io, const Config& config, Accounts& accounts)
        : _house{io, config, accounts}, _signInAlarm(io) {}

    // Near the limit of open files, makes room by closing the connection that has waited longest without
    // signing in, or else closes the new one.
    void admit(asio::ip::tcp::socket socket);
    // Closes the connection that has waited longest without signing in, so that its descriptor is free at
    // once. False when every connection is signed in.
    bool makeRoom();
    void cutConnections();

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        std::shared_ptr<Connection> connection;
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

    void startWaiting(Guest& guest);
    void stopWaiting(Guest& guest);
    void closeLongestWaiting(const std::string& reason);
    void closeOverdue();
    void awaitNextDeadline();

    SLoginReply signIn(Guest& guest, const CLoginRequest& request);
    void signOut(Guest& guest);
    void sendRecord(Guest& guest);
    std::shared_ptr<Table> tableIn(const Room& room);
    void leaveTable(Guest& guest);

    House _house;
    std::map<const Connection*, Guest> _guests;
    std::map<AccountId, Guest*> _signedIn;
    // Those that have not signed in, in the order in which they began to wait.
    std::map<uint64_t, Guest*> _waiting;
    uint64_t _lastWaitingPlace = 0;
    Alarm _signInAlarm;
    std::vector<std::weak_ptr<Table>> _tables;
    uint32_t _lastSignInId = 0;
};

} // namespace practice
