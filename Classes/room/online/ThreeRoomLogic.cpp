/*
 * Leads the table's incoming messages to their handlers and holds the buttons, clocks, notices and
 * server watch that all phases share. The Start step registers the routed types and then brings in
 * the player. From then on onReceivedMessage() looks the type up among the routes, whose entry
 * casts the message, has a fresh gate() judge it and calls the handler. While a result is on its
 * way to the panel, messages that change the seats wait in heldMessages until
 * deliverHeldMessages() runs them. Apart from this, watchServer() measures the server's silence
 * and gives the connection up when it lasts too long.
 */
#include "room/online/ThreeRoomLogic.h"

#include "common/UserData.h"
#include "framework/ZQLog.h"
#include "framework/ZQTouchBlocker.h"
#include "framework/widgets/CustomUIHelper.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/CardLayer.h"
#include "room/online/TimeOutInGame.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kNotStarted = 5;
constexpr std::string_view kButtonTimer = "buttons";
constexpr float kServerLookInterval = 1;
constexpr float kFirstReadyDelay = 0.5f;
constexpr float kNextReadyDelay = 1;
constexpr Size kNoticeSize{566, 353};

} // namespace

struct ThreeRoomLogic::Route {
    int type;
    // An instance of deliver() made for one message class. The cast in there is right only while
    // `type` names that same class.
    void (ThreeRoomLogic::*deliver)(MessageLite&);
    // The settlement panel books a result on the seats as the game left them, so a message that changes the
    // seats waits until the panel has opened.
    bool changesSeats = false;
};

ThreeRoomLogic::ThreeRoomLogic(RoomScene* scene) : RoomLogicBase(scene, kNotStarted) {
    ZQServerProxy::shared()->setDelegate(this);
}

ThreeRoomLogic::~ThreeRoomLogic() {
    hideQuitLayer();
}

ThreeRoomLogic* ThreeRoomLogic::create(RoomScene* scene) {
    return engine::create<ThreeRoomLogic>(scene);
}

void ThreeRoomLogic::JudgePlayLogic(unsigned short step) {
    switch (step) {
    case Start:
        for (const Route& route : routes())
            ZQProtoDispatcher::shared()->addDelegate(this, route.type);
        NewPlayer();
        showButtonsAfter(kFirstReadyDelay, Buttons::Ready);
        break;
    case ShowLandlordCards: scene->ShowThreeCard(landlordCards); break;
    case SetUpLandlord: LandLordAddCard(); break;
    case NextGame:
        // cardsToBeat() hands out lastPlay to whoever is not leading, so the final move of the
        // finished game must not stay behind.
        lastPlay.clear();
        scene->baseLayer->resetReadButtonIdx();
        showButtonsAfter(kNextReadyDelay, Buttons::Ready);
        break;
    default: break;
    }
}

std::span<const ThreeRoomLogic::Route> ThreeRoomLogic::routes() {
    using Self = ThreeRoomLogic;
    // Static, because held messages keep pointers to these entries after the call. A type without
    // an entry is neither registered at the start nor delivered.
    static constexpr Route kTable[]{
        {MsgType::SInRoom, &Self::deliver<SInRoom, &Self::RepRoomCmd>, true},
        {MsgType::SInSeat, &Self::deliver<SInSeat, &Self::RepSeatDownCmd>, true},
        {MsgType::SGameStart, &Self::deliver<SGameStart, &Self::RepBigenGame>},
        {MsgType::QiangdizhuRpy, &Self::deliver<QiangdizhuRpy, &Self::RepWhoIsLandlord>},
        {MsgType::CardInfo, &Self::deliver<CardInfo, &Self::RepConfirmLandLord>},
        {MsgType::SUserPlayCardRpy, &Self::deliver<SUserPlayCardRpy, &Self::RepUserPlayerId>},
        {MsgType::SPlayerActionRpy, &Self::deliver<SPlayerActionRpy, &Self::RepOtherPlayerAction>},
        {MsgType::SGameOver, &Self::deliver<SGameOver, &Self::RepTheGameOver>},
        {MsgType::CSLeaveRoom, &Self::deliver<CSLeaveRoom, &Self::RepGameQiue>, true},
        {MsgType::SGetUersInfo, &Self::deliver<SGetUersInfo, &Self::RepUersInformation>, true},
        {MsgType::SCallCToLeaveGame, &Self::deliver<SCallCToLeaveGame, &Self::RepOnSetGamerLeaveRoom>},
        {MsgType::CQuestFinish, &Self::deliver<CQuestFinish, &Self::RepQuestFinish>},
    };
    return kTable;
}

bool ThreeRoomLogic::onReceivedMessage(ZQProtoDispatcher*, int type, MessageLite* message) {
    const auto route = std::ranges::find(routes(), type, &Route::type);
    // These messages are reported as dealt with although no handler sees them: the type has no
    // route, or the table is closed or was refused.
    if (route == routes().end() || isClosed() || entry == Entry::Refused)
        return true;
    // False marks the message as not yet handled, since the gate cannot judge seats before the own
    // one is known.
    if (awaitsSeat())
        return false;

    // The held copy is handled after this call has returned. It has not passed the gate yet; that
    // happens on delivery, against the state of the table at that time.
    if (route->changesSeats && resultStage != ResultStage::None)
        heldMessages.push_back({&*route, copyOfMessage(*message)});
    else
        (this->*route->deliver)(*message);
    return true;
}

template <class Message, void (ThreeRoomLogic::*handler)(const Message&)>
void ThreeRoomLogic::deliver(MessageLite& message) {
    // The gate may change the message in place, so the handler gets the same object and not an
    // earlier copy.
    if (auto& received = static_cast<Message&>(message); gate().admit(received))
        (this->*handler)(received);
}

void ThreeRoomLogic::deliverHeldMessages() {
    // The list is emptied before the first delivery, so a handler that causes new messages to be
    // held does not disturb this loop.
    for (const HeldMessage& held : std::exchange(heldMessages, {}))
        (this->*held.route->deliver)(*held.message);
}

// What arrived ahead of the room's reply was meant for an earlier table.
void ThreeRoomLogic::dropLeftoverMessages() {
    // Chat has no route here, so its type is added by hand.
    std::vector<int> types{MsgType::CSChat};
    for (const Route& route : routes())
        types.push_back(route.type);
    ZQProtoDispatcher::shared()->discardMessages(types);
}

// Takes a snapshot for a single message. It is built anew each time because the handler before may
// have changed the turn, the phase or the cards.
MessageGate ThreeRoomLogic::gate() const {
    using Phase = MessageGate::Phase;
    const auto countAt = [this](SeatIndex seat) { return static_cast<int>(display(seat)->getRemainCards()); };
    // Counts only while a game is on; otherwise the phase is BetweenGames, whatever playPhase
    // says.
    const Phase gamePhase = playPhase ? Phase::Play : Phase::Bidding;
    return {.ownSeat = ownSeat(),
            .ownUid = ownRecord().uid(),
            .phase = inGame ? gamePhase : Phase::BetweenGames,
            .turn = turn,
            .awaitsVerdict = ownAction != protocol::NoAction,
            .ownHand = scene->cardLayer->getAllCards(false),
            .cardsLeft = {scene->cardLayer->GetCardNum(), countAt(NextSeat), countAt(PreviousSeat)}};
}

UerInformation& ThreeRoomLogic::ownRecord() {
    return *UserData::datashared()->getInformation();
}

int ThreeRoomLogic::ownSeat() {
    // The remainder keeps the result a valid seat index whatever number the record holds.
    return static_cast<int>(ownRecord().iseat() % kSeatCount);
}

bool ThreeRoomLogic::isMan(SeatIndex seat) {
    return seat == OwnSeat ? protocol::isMan(ownRecord()) : otherUser(seat).isMan;
}

// The latest decision holds: buttons that were still due must not appear over it.
void ThreeRoomLogic::showButtons(Buttons group) {
    unschedule(kButtonTimer);
    scene->baseLayer->switchBaseLayerButton(group);
}

void ThreeRoomLogic::showButtonsAfter(float delay, Buttons group) {
    // Uses the same timer name that showButtons() cancels, so any group shown during the delay
    // replaces this one.
    scheduleOnce(kButtonTimer, delay, [this, group] { showButtons(group); });
}

void ThreeRoomLogic::clockSwitchControl(SeatIndex seat) {
    for (const SeatIndex other : kAllSeats)
        clocks[other]->setVisible(other == seat);
    clocks[seat]->startTime();
}

void ThreeRoomLogic::clockBeginTimeChange(int seconds) {
    for (TimeOutInGame* clock : clocks)
        clock->setNewBeginTime(seconds);
}

void ThreeRoomLogic::stopClocks() {
    for (TimeOutInGame* clock : clocks)
        clock->stopTime();
}

void ThreeRoomLogic::onClockEndTouch() {
    // In the play the computer takes over by trusteeship; before it, a single no is sent and the
    // player keeps control.
    if (playPhase)
        addTursteeshipCard();
    else
        sendBid(false);
}

void ThreeRoomLogic::watchServer() {
    // Starts from the present count, so packets from before the watch do not pass for a sign of
    // life.
    packetsHeard = ZQServerProxy::shared()->packetsReceived();
    silentSeconds = 0;
    schedule(kServerTimer, kServerLookInterval, [this](float elapsed) { listenToServer(elapsed); });
}

// The count is kept by the receiving thread, so what arrived during a long frame is seen at its end.
void ThreeRoomLogic::listenToServer(float elapsed) {
    // Any change of the count ends the silence, and the time of this look is not added. If 40
    // packets were heard and 41 are there now, the sum returns to 0; if still 40, it grows by
    // about 1 s.
    if (const std::uint64_t packets = ZQServerProxy::shared()->packetsReceived(); packets != packetsHeard) {
        packetsHeard = packets;
        silentSeconds = 0;
        return;
    }
    silentSeconds += elapsed;
    if (silentSeconds < kServerSilenceSeconds)
        return;
    // The watch ends before the connection is given up, so one silence is reported only once.
    unschedule(kServerTimer);
    ZQServerProxy::shared()->giveUp(
        stringWithFormat("the server has said nothing for %.0f s in a game", silentSeconds).c_str());
}

// The callback is a member of this class and is called on this object. The dialog is returned for
// callers that want to adjust or remember it.
ZQModalDialog* ThreeRoomLogic::showNotice(std::string_view text,
                                          void (ThreeRoomLogic::*onClosed)(Object*, bool)) {
    ZQModalDialog* notice = CustomUIHelper::defaultDialog(text, this, onClosed);
    notice->autoResize(kNoticeSize, {});
    notice->presentOnNode(scene);
    return notice;
}
