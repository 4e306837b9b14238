#pragma once

#include "cards/Card.h"
#include "server/MsgType.pb.h"
#include "server/Package.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>

// A person at a game server, without the game: a blocking loopback socket, and a view of the table that is
// built from the messages alone, by the game's own rules. It plays as trusteeship does. Use one thread for
// each. A wait that lasts a minute, or that the end of the connection cuts short, throws.
class SocketPlayer {
public:
    // Arrays are indexed by absolute seat.
    struct View {
        int seat = -1;
        // What the result panels show.
        std::array<int, 3> coins{};
        // What the server's records said at the last deal.
        std::array<int, 3> recordedCoins{};
        bool sentAway = false;
        int chatsHeard = 0;
    };

    struct GameView {
        bool running = false;
        int turn = -1;
        int landlord = -1;
        CardList hand;
        CardList landlordCards;
        CardList toBeat;
        std::array<int, 3> cardsLeft{17, 17, 17};
        int landlordCardsAfterLead = 0;
        int passes = 0;
        uint32_t ratio = 0;
        int yesCount = 0;
        int bombs = 0;
        // The base coins times all the doublings that this player saw, and the stake that the server settled.
        int countedStake = 0;
        int settledStake = 0;
    };

    // To the server's port on an IPv4 address of this machine, from another of its addresses when `from` is
    // given: all of 127.0.0.0/8 is this machine, and stands for as many others.
    explicit SocketPlayer(uint16_t port, const std::string& address = "127.0.0.1",
                          const std::string& from = "");
    SocketPlayer(const SocketPlayer&) = delete;
    ~SocketPlayer() { disconnect(); }

    void disconnect();
    // Without waiting, whether the server has ended the connection.
    bool hasEnded() const;
    // False once the server has ended the connection. Bytes sent from several threads stay whole.
    bool sendBytes(std::string_view bytes);
    void sendAsItIs(const MessageLite& message) { sendBytes(encodePacket(message).value()); }
    template <class Request>
    void send(Request request) {
        request.set_bid(signInId);
        sendAsItIs(request);
    }

    // The next message, after it has been applied to the views; null at the end of the connection.
    MessagePtr receive();
    template <class Reply>
    Reply await() {
        for (;;)
            if (const MessagePtr message = next(); auto* reply = dynamic_cast<Reply*>(message.get()))
                return *reply;
    }
    template <class Reply, class Request>
    Reply ask(const Request& request) {
        send(request);
        return await<Reply>();
    }

    SLoginReply signIn(const std::string& identity, bool force = false);
    // False when the server refuses the sign-in or ends the connection, rather than throw.
    bool signsIn(const std::string& identity);
    // Whether the server still answers a request, rather than throw when it has ended the connection.
    bool answers();
    STableReply enter(int room);
    void ready();
    void bid(bool yes);
    // Passes when there are no cards. Waits for the verdict and returns it.
    bool play(const CardList& cards);

    bool isOwnTurn() const { return game.running && game.turn == table.seat; }
    CardList suggestedPlay() const;
    // Makes the own moves until the condition holds.
    void playUntil(const std::function<bool()>& done);
    void playToEnd();
    // Says ready, waits for the deal and plays to the result or to someone's escape.
    void playGame();

    uint32_t signInId = UINT32_MAX;
    bool wantsLandlord = true;
    View table;
    GameView game;

private:
    MessagePtr next();
    void observe(const MessageLite& message);
    void seePlayer(const UerInformation& record);
    void seeDeal(const SGameStart& deal);
    void seeBid(const QiangdizhuRpy& answer);
    void seeLandlord(int seat);
    void seePlay(int seat, const CardList& cards);
    void seeResult(const SGameOver& result);
    void seeLeaver(const CSLeaveRoom& notice);

    int _socket;
    std::mutex _sending;
    RecvBuffer _received;
    std::deque<MessagePtr> _messages;
    STableToGet::RoomType _room;
};
