/*
 * Drives one seat of a game over a blocking socket. Everything from the server passes through
 * receive(), which cuts the bytes into messages, queues them and applies each to the views as it
 * is handed out, so await() may drop the messages it does not want without losing their effect.
 * The player's own plays are applied in play(), after the server's verdict. A session signs in
 * first, as later requests carry the id from that reply, then enters a room, says ready and plays.
 */
#include "support/SocketPlayer.h"

#include "cards/CardAI.h"
#include "cards/CardJudge.h"
#include "cards/CardLists.h"
#include "server/MessageDefine.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace {

constexpr timeval kPatience{.tv_sec = 60};
enum Action { Pass = 1, Play = 2, HandEmptied = 4 };

CardList cardsIn(const google::protobuf::RepeatedPtrField<CardInfo>& list) {
    CardList cards;
    for (const CardInfo& info : list)
        cards.emplace_back(info.type(), info.num());
    return cards;
}

} // namespace

SocketPlayer::SocketPlayer(uint16_t port, const std::string& address, const std::string& from)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // With these limits a blocked recv fails with EAGAIN after a minute, which receive() reports
    // as silence.
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(_socket, SOL_SOCKET, option, &kPatience, sizeof kPatience);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    sockaddr_in own{.sin_family = AF_INET};
    for (const auto& [text, parsed] :
         {std::pair{&address, &server.sin_addr}, std::pair{&from, &own.sin_addr}})
        if (!text->empty() && inet_pton(AF_INET, text->c_str(), parsed) != 1) {
            // The destructor does not run for a constructor that throws, so each failure closes
            // the socket itself.
            disconnect();
            throw std::invalid_argument("not an IPv4 address: " + *text);
        }
    if (!from.empty() && bind(_socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
        // Built before disconnect(), whose close could overwrite errno.
        const std::system_error error(errno, std::generic_category(), "bind " + from);
        disconnect();
        throw error;
    }
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        const std::system_error error(errno, std::generic_category(), "connect");
        disconnect();
        throw error;
    }
}

void SocketPlayer::disconnect() {
    // Leaves -1 behind, so the destructor can follow an explicit call without closing a descriptor
    // twice.
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
}

bool SocketPlayer::hasEnded() const {
    pollfd watched{.fd = _socket, .events = POLLRDHUP};
    // POLLHUP and POLLERR are reported without being asked for. An ended connection may still hold
    // messages that have not been read.
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool SocketPlayer::sendBytes(std::string_view bytes) {
    const std::lock_guard lock(_sending);
    // A partial send, as when the time limit strikes midway, counts as failure too.
    return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

MessagePtr SocketPlayer::receive() {
    // The socket is read only when the queue is empty. One read may bring several messages, or
    // none if a packet is still incomplete.
    while (_messages.empty()) {
        char chunk[4096];
        const ssize_t size = recv(_socket, chunk, sizeof chunk, 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && errno == EAGAIN)
            throw std::runtime_error("the server stays silent");
        // A reset or any other error counts as the end, just like an orderly close.
        if (size <= 0)
            return nullptr;
        _received.recieve(chunk, static_cast<unsigned>(size));
        std::ranges::move(decodePackets(_received.bytes(), Framing::Strict), std::back_inserter(_messages));
        _received.discard(wholePackets(_received.bytes(), Framing::Strict).size);
    }
    MessagePtr message = std::move(_messages.front());
    _messages.pop_front();
    // A packet without a message must throw, since a null result would tell the caller that the
    // connection has ended.
    if (!message)
        throw std::runtime_error("the server sent a packet that holds no message");
    observe(*message);
    return message;
}

MessagePtr SocketPlayer::next() {
    if (MessagePtr message = receive())
        return message;
    throw std::runtime_error("the server ended the connection");
}

SLoginReply SocketPlayer::signIn(const std::string& identity, bool force) {
    CLoginRequest request;
    request.set_userimei(identity);
    request.set_force(force);
    // Goes out without signInId, which only a successful reply provides. A refused sign-in leaves
    // the earlier id in place.
    sendAsItIs(request);
    const auto reply = await<SLoginReply>();
    if (reply.ret() == 1)
        signInId = reply.bid();
    return reply;
}

bool SocketPlayer::signsIn(const std::string& identity) {
    try {
        return signIn(identity).ret() == 1;
    } catch (const std::runtime_error&) {
        // A server that stays silent for a minute ends up here as well.
        return false;
    }
}

bool SocketPlayer::answers() {
    try {
        ask<UerInformation>(GetDataForSever());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

STableReply SocketPlayer::enter(int room) {
    const auto list = ask<STableToGet>(CInHall());
    // The room's base stake and commission are kept for seeDeal() and seeResult(). A number past
    // the end of the list is still sent, so the server's answer to it can be seen.
    if (room < list.rooms_size())
        _room = list.rooms(room);
    CInRoom request;
    request.set_iroomnum(room);
    const auto reply = ask<STableReply>(request);
    // Must come before the records are applied: seePlayer() takes the first one as the own seat
    // only while the seat is -1.
    table = {};
    game = {};
    for (const UerInformation& record : reply.otheruserinfo())
        seePlayer(record);
    return reply;
}

void SocketPlayer::ready() {
    CInSeat request;
    request.set_isseat(true);
    send(request);
}

void SocketPlayer::bid(bool yes) {
    CQiangdizhu request;
    request.set_isqdz(yes);
    send(request);
    // Without this, playUntil() would bid again before the server's answer arrives.
    game.turn = -1;
}

bool SocketPlayer::play(const CardList& cards) {
    CUserPlayCard request;
    request.set_action(cards.empty() ? Pass : Play);
    for (const Card& card : cards) {
        CardInfo& info = *request.add_pushcardlist();
        info.set_type(card.getColor());
        info.set_num(card.getPoint());
    }
    if (ask<SUserPlayCardRpy>(request).ret() != 1)
        return false;
    // Only an accepted play changes the views; a refused one leaves the hand and the turn as they
    // were.
    seePlay(table.seat, cards);
    // The last card has gone, so the server is told, along with the number of bombs and rockets
    // seen in this game.
    if (game.hand.empty()) {
        CUserPlayCard report;
        report.set_action(HandEmptied);
        report.set_emotionid(game.bombs);
        send(report);
    }
    return true;
}

CardList SocketPlayer::suggestedPlay() const {
    CardAI trustee;
    trustee.Create(1, game.hand);
    return trustee.HondCard(game.toBeat);
}

void SocketPlayer::playUntil(const std::function<bool()>& done) {
    // While no landlord is known, an own turn calls for a bid; afterwards it calls for a play.
    while (!done()) {
        // What has arrived comes first: it may say that the server has answered for this seat already.
        if (!isOwnTurn() || !_messages.empty())
            next();
        else if (game.landlord < 0)
            bid(wantsLandlord);
        else if (!play(suggestedPlay()))
            throw std::runtime_error("the server refused a legal play");
    }
}

void SocketPlayer::playToEnd() {
    playUntil([this] { return !game.running; });
}

void SocketPlayer::playGame() {
    ready();
    // The game counts as running only from the deal on, so playToEnd() would return at once
    // without this wait.
    await<SGameStart>();
    playToEnd();
}

void SocketPlayer::observe(const MessageLite& message) {
    switch (MessageDefine::shared()->typeOfMessage(&message)) {
    case MsgType::SInRoom: return seePlayer(static_cast<const SInRoom&>(message).userinfo());
    case MsgType::SGameStart: return seeDeal(static_cast<const SGameStart&>(message));
    case MsgType::QiangdizhuRpy: return seeBid(static_cast<const QiangdizhuRpy&>(message));
    case MsgType::CardInfo: return seeLandlord(static_cast<int>(static_cast<const CardInfo&>(message).num()));
    case MsgType::SGameOver: return seeResult(static_cast<const SGameOver&>(message));
    case MsgType::CSLeaveRoom: return seeLeaver(static_cast<const CSLeaveRoom&>(message));
    case MsgType::SPlayerActionRpy: {
        const auto& action = static_cast<const SPlayerActionRpy&>(message);
        // The message names the seat that comes next, and the player sat just before it: next seat
        // 0 means that seat 2 played.
        return seePlay(static_cast<int>(action.nextseatid() + 2) % 3, cardsIn(action.pushcardlist()));
    }
    case MsgType::SGetUersInfo:
        // The records of all seats are kept apart, and only the own one corrects the coins shown.
        // A seat above 2 throws.
        for (const UerInformation& record : static_cast<const SGetUersInfo&>(message).otheruserinfo())
            table.recordedCoins.at(record.iseat()) = static_cast<int>(record.ibean());
        table.coins.at(table.seat) = table.recordedCoins.at(table.seat);
        return;
    case MsgType::SCallCToLeaveGame: table.sentAway = true; return;
    case MsgType::CSChat: ++table.chatsHeard; return;
    default: return;
    }
}

// The first record of a table is the own one.
void SocketPlayer::seePlayer(const UerInformation& record) {
    if (table.seat < 0)
        table.seat = static_cast<int>(record.iseat());
    table.coins.at(record.iseat()) = static_cast<int>(record.ibean());
}

void SocketPlayer::seeDeal(const SGameStart& deal) {
    // Whatever is not named here falls back to its default: no landlord, 17 cards for each seat,
    // and all counts at zero. The turn belongs to the seat that bids first.
    game = {.running = true,
            .turn = static_cast<int>(deal.dizhu()),
            .hand = cardsIn(deal.handcardlist()),
            .landlordCards = cardsIn(deal.commcard()),
            .ratio = _room.ioverride()};
}

void SocketPlayer::seeBid(const QiangdizhuRpy& answer) {
    // A yes is recognised by a changed ratio: from 10 to 20 counts one, from 20 to 20 none.
    game.yesCount += std::exchange(game.ratio, answer.ratio()) != answer.ratio();
    // With a timeout of 0 nobody is to bid any more, and the turn stays open until the landlord is
    // named.
    game.turn = answer.timeout() == 0 ? -1 : static_cast<int>(answer.seatid() + 1) % 3;
}

void SocketPlayer::seeLandlord(int seat) {
    game.landlord = game.turn = seat;
    // The 17 dealt cards and the three landlord cards. Only the own hand is known card by card;
    // the other seats are just counted.
    game.cardsLeft.at(seat) = 20;
    if (seat == table.seat) {
        appendCards(game.hand, game.landlordCards);
        sortByPoint(game.hand);
    }
}

void SocketPlayer::seePlay(int seat, const CardList& cards) {
    game.cardsLeft[seat] -= static_cast<int>(cards.size());
    // A seat that has run out leaves no turn, so the player waits for the result.
    game.turn = game.cardsLeft[seat] == 0 ? -1 : (seat + 1) % 3;
    if (cards.empty()) {
        // Two passes in a row bring the turn back to the seat that played last, which may then
        // lead anything.
        if (++game.passes == 2)
            game.toBeat.clear();
        return;
    }
    game.passes = 0;
    game.toBeat = cards;
    sortByPoint(game.toBeat);
    const auto type = CCardJude_3().JudgeCardType(game.toBeat).type;
    game.bombs += type == CCardJudge::Bomb || type == CCardJudge::Rocket;
    // The landlord leads, so the first cards played fix this count: a lead of 5 leaves 15. Zero
    // means not set yet, and seeResult() needs the value.
    if (game.landlordCardsAfterLead == 0)
        game.landlordCardsAfterLead = game.cardsLeft[seat];
    removeCards(game.hand, cards);
}

void SocketPlayer::seeResult(const SGameOver& result) {
    game.running = false;
    // The message gives the winner's amount, and a winning landlord takes double: 600 means a
    // stake of 300.
    game.settledStake = static_cast<int>(result.isdzy() ? result.winmoney() / 2 : result.winmoney());
    bool spring = true;
    for (int seat = 0; seat < 3; ++seat) {
        const bool isLandlord = seat == game.landlord;
        const int left = game.cardsLeft[seat];
        // Spring holds if every seat is either out of cards or never played beyond the start: the
        // landlord still has what his lead left him, the others all 17.
        spring &= left == 0 || left == (isLandlord ? game.landlordCardsAfterLead : 17);

        // With a stake of 100, a winning landlord gets 200 and the others lose 100 each; if he
        // loses, the signs turn round.
        int change = game.settledStake * (isLandlord ? 2 : 1) * (isLandlord == result.isdzy() ? 1 : -1);
        // Commission is taken from gains only: at 0.25, a gain of 200 becomes 150.
        if (const auto gain = static_cast<float>(change); gain > 0)
            change = static_cast<int>(gain - gain * _room.commission());
        table.coins[seat] = std::max(0, table.coins[seat] + change);
    }
    // The first yes doubles nothing. Three of them, one bomb and a spring make 2 + 1 + 1 = 4
    // doublings, so a base of 10 becomes 160.
    game.countedStake = static_cast<int>(_room.ioverride())
                        << (std::max(game.yesCount - 1, 0) + game.bombs + spring);
}

void SocketPlayer::seeLeaver(const CSLeaveRoom& notice) {
    if (notice.other() != "Bad")
        return;
    game.running = false;
    const auto penalty = static_cast<int>(notice.minusbeancount());
    // The room number field holds the leaver's seat here. A penalty of 300 costs that seat 300 and
    // gives each of the others 100.
    for (uint32_t seat = 0; seat < 3; ++seat)
        table.coins[seat] += seat == notice.iroomnum() ? -penalty : penalty / 3;
}
