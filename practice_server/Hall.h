#pragma once

#include "practice_server/Table.h"

#include <map>

namespace practice {

// Everyone who is connected: signs them in, answers what they ask in the lobby, and shows them to a table.
class Hall final : public Connection::Observer {
public:
    Hall(asio::io_context& io, const Config& config, Accounts& accounts) : _house{io, config, accounts} {}

    void admit(asio::ip::tcp::socket socket);
    void cutConnections();

private:
    struct Guest {
        std::shared_ptr<Connection> connection;
        bool signedIn = false;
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

    SLoginReply signIn(Guest& guest, const CLoginRequest& request);
    void signOut(Guest& guest);
    void sendRecord(Guest& guest);
    std::shared_ptr<Table> tableIn(const Room& room);
    void leaveTable(Guest& guest);

    House _house;
    std::map<const Connection*, Guest> _guests;
    std::map<AccountId, Guest*> _signedIn;
    std::vector<std::weak_ptr<Table>> _tables;
    uint32_t _lastSignInId = 0;
};

} // namespace practice
