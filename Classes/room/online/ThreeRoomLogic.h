#pragma once

#include "cards/CardAI.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "room/RoomLogicBase.h"
#include "room/RoomScene.h"
#include "room/online/MessageGate.h"
#include "room/online/Protocol.h"
#include "room/rules/PromptCursor.h"
#include "server/ZQProtoDispatcher.h"
#include "server/ZQServerProxy.h"

#include <optional>
#include <span>

class TimeOutInGame;
class ZQModalDialog;
class ZQNetError;
class ZQTouchBlocker;

// The online table: it plays whole games from the server's messages and drives the scene's layers. Every
// message passes the MessageGate first, so the handlers trust what they get.
//
// An `int` seat is in the server's numbering; a SeatIndex counts from the local player.
class ThreeRoomLogic : public RoomLogicBase, public ZQProtoMsgDelegate, public ZQServerProxyDelegate {
public:
    enum Step : unsigned short { Start = 0, ShowLandlordCards = 2, SetUpLandlord = 3, NextGame = 4 };

    // From the deal to the result, a server tells of a move at least once a turn. A player's clock gives
    // him 30 s for a play, and the practice server waits 40 s for one who has stopped answering before it
    // plays for him. A server that has said nothing for nearly twice that has stopped, even when its
    // machine still holds the connection open and answers the keep-alive probes.
    static constexpr float kServerSilenceSeconds = 75;

    // One of the other two players.
    struct DataUser {
        std::string uid;
        std::string uname;
        int ibean = 0;
        bool isMan = true;
        bool bset = false;
        std::uint16_t iseat = 0;
    };

    class QuitComfirmLayer : public engine::Layer {};

    explicit ThreeRoomLogic(RoomScene* scene);
    ~ThreeRoomLogic() override;
    static ThreeRoomLogic* create(RoomScene* scene);

    void setIntialVaule(int baseCoins) { initialRatio = currentRatio = baseCoins; }
    void setRoomIndex(int index) { roomIndex = index; }
    void JudgePlayLogic(unsigned short step);
    void onBlockDebugInOnEnter() { restoreGestureBlock(); }

    bool onReceivedMessage(ZQProtoDispatcher* dispatcher, int type, MessageLite* message) override;
    void onConnectionBroken(ZQServerProxy* proxy) override;
    // Until the room has replied, the own seat is unknown and no message about seats can be understood.
    bool awaitsSeat() const { return entry == Entry::Asked; }

    // The base layer's buttons
    void isSeatButtonTouch(engine::MenuItem* sender);
    void RobLandlord(engine::MenuItem* sender);
    void setHandCardButton(engine::MenuItem* sender) { handCardTouch(sender); }
    void onPromptTouchInLogic();

    // In trusteeship the computer bids and plays for the local player.
    bool isTrusteeshipCard() const { return trusteeship; }
    void addTursteeshipCard();
    void unTursteeshipCard();

    // True when the caller is to close the table. During a game the player is asked first.
    bool leaveGame();

    bool nowIsPrimerTime() const { return primerTime; }
    static std::string_view getLevelName(unsigned score);

    // The next player, then the previous one.
    std::array<DataUser, 2> otherUsers;
    // The server wants the player gone once the result has been seen.
    bool kicked = false;

private:
    using Buttons = RoomScene::BaseLayerButtonIdx;

    enum class Entry { Asked, Seated, Refused };
    // The way from the server's result to the settlement panel.
    enum class ResultStage { None, Announced, Counted, TableCleared };

    struct Route;
    struct HeldMessage {
        const Route* route;
        MessagePtr message;
    };

    static constexpr int kBidSeconds = 10;
    static constexpr int kPlaySeconds = 30;
    static constexpr std::string_view kServerTimer = "server";

    // Messages and what all phases share: ThreeRoomLogic.cpp
    static std::span<const Route> routes();
    template <class Message, void (ThreeRoomLogic::*handler)(const Message&)>
    void deliver(MessageLite& message);
    void deliverHeldMessages();
    static void dropLeftoverMessages();
    MessageGate gate() const;
    bool isClosed() const { return !parent() || scene->hasLeft(); }

    static UerInformation& ownRecord();
    static int ownSeat();
    static SeatIndex seatIndex(std::uint32_t seat) { return relativeSeat(static_cast<int>(seat), ownSeat()); }
    DataUser& otherUser(SeatIndex seat) { return otherUsers.at(seat - NextSeat); }
    bool isMan(SeatIndex seat);
    RoomPlayerHUD* display(SeatIndex seat) const { return scene->seatDisplay(seat); }

    void showButtons(Buttons group);
    void showButtonsAfter(float delay, Buttons group);
    void clockSwitchControl(SeatIndex seat);
    void clockBeginTimeChange(int seconds);
    void stopClocks();
    void onClockEndTouch();
    void watchServer();
    void listenToServer(float elapsed);
    ZQModalDialog* showNotice(std::string_view text, void (ThreeRoomLogic::*onClosed)(engine::Object*, bool));

    // ThreeRoomLogicSeating.cpp
    void NewPlayer();
    void RepTableReply(ZQNetError* error, MessageLite* message);
    void RepRoomCmd(const SInRoom& arrival);
    void RepSeatDownCmd(const SInSeat& readiness);
    void RepUersInformation(const SGetUersInfo& refresh);
    void SaveData(const UerInformation& record);
    void seatPlayer(const UerInformation& record);
    void showSeat(SeatIndex seat, const std::string& name);
    void showPhoto(SeatIndex seat);
    void hideReadyMarks();
    void setUserInfomationInGame() { setOtherUserInfomation(ownRecord(), OwnSeat); }
    void setOtherUserInfomation(const UerInformation& record, SeatIndex seat);
    void setHeadButtonIsTrue(SeatIndex seat);
    void onUserInfoInGameTouch(engine::MenuItem* sender);

    // ThreeRoomLogicBidding.cpp
    void RepBigenGame(const SGameStart& deal);
    void closeLastGame();
    void RepWhoIsLandlord(const QiangdizhuRpy& answer);
    void RepConfirmLandLord(const CardInfo& landlord);
    static bool isCallStage() { return currentRatio == initialRatio; }
    void countBid(bool yes, int ratio);
    void showBidMark(SeatIndex seat, bool yes);
    void closeBidding();
    void beginBidTurn(SeatIndex seat);
    bool sendBid(bool yes);
    void announceBid(SeatIndex seat, bool yes);
    void bidUnasked(bool yes);
    void acquiesceInRobLandlord() { bidUnasked(false); }
    void trusteeshipLandlord(bool alwaysYes);
    void LandLordAddCard();

    // ThreeRoomLogicPlay.cpp
    void RepUserPlayerId(const SUserPlayCardRpy& verdict);
    void RepOtherPlayerAction(const SPlayerActionRpy& move);
    bool isLeading() const { return passCount >= kPassesToLead; }
    CardList cardsToBeat() const { return isLeading() ? CardList() : lastPlay; }
    void beginTurn(SeatIndex seat);
    void handCardTouch(engine::MenuItem* sender);
    void sendMove(const CardList& cards);
    void closeOwnTurn();
    void takeBackMove(const CardList& cards);
    void showMove(SeatIndex seat, const CardList& cards);
    void showOwnMove(const CardList& cards);
    void scheduleAutomaticPlay();
    void trusteeshipCard();

    // ThreeRoomLogicResult.cpp
    void RepTheGameOver(const SGameOver& result);
    void RepQuestFinish(const CQuestFinish& mission);
    void endGame();
    void awaitResultStage(ResultStage reached, float delay);
    void advanceResult();
    void hurryResult();
    void TheGameOver();
    void theGameOverDeltaTime();
    ResultRows makeRows(SeatIndex landlord, bool landlordWon);
    void resetPlayerState();

    // ThreeRoomLogicLeaving.cpp
    void RepGameQiue(const CSLeaveRoom& departure);
    void RepOnSetGamerLeaveRoom(const SCallCToLeaveGame& dismissal);
    void showEscape(SeatIndex escaper, std::uint32_t penalty);
    void createQuitLayer();
    void hideQuitLayer();
    void onContinueTouched(engine::MenuItem* sender);
    void onQuitTouched(engine::MenuItem* sender);
    void onGameStartLeaveGameTouch(engine::Object* sender, bool isContinue);
    void playerCanNotJoinThisRoom(engine::Object* sender, bool cancelled);
    // Tells the player, once at a time, that the server cannot be reached; the answer leads back to the hall.
    void reportInterruption();
    void onNetworkInterruption(engine::Object* sender, bool cancelled);

    // The room's base coins, and the stake of the last yes in the bidding.
    static inline int initialRatio = 0;
    static inline int currentRatio = 0;

    int roomIndex = 0;
    Entry entry = Entry::Asked;
    std::uint32_t tableValue = 0;
    PerSeat<engine::Ref<engine::Sprite>> readyMarks;
    PerSeat<engine::Ref<TimeOutInGame>> clocks;

    bool inGame = false;
    // The packets that had arrived at the last look, and how long the count has stood still.
    std::uint64_t packetsHeard = 0;
    float silentSeconds = 0;
    bool playPhase = false;
    bool primerTime = false;
    bool trusteeship = false;
    CardAI cardAI;

    int firstBidderSeat = 0;
    std::uint32_t lastBidPhase = protocol::BiddingOver;
    PerSeat<engine::Ref<engine::Sprite>> bidMarks;
    bool ownBidOpen = false;
    bool firstYes = true;
    bool mayGrab = true;
    int declineCount = 0;
    int multiplier = 1;
    std::optional<int> landlordSeat;

    // Whose move the server waits for. `ownTurn` ends sooner: as soon as the own move has been sent.
    SeatIndex turn = OwnSeat;
    bool ownTurn = false;
    // The own move on which the verdict is still out.
    protocol::Action ownAction = protocol::NoAction;
    CardList ownPlay;
    int passCount = kPassesToLead;
    int doublings = 0; // bombs and rockets
    PromptCursor hintCursor;

    SGameOver gameOver;
    ResultStage resultStage = ResultStage::None;
    ResultRows settleRows;
    std::vector<HeldMessage> heldMessages;

    engine::Ref<QuitComfirmLayer> quitLayer;
    engine::Ref<ZQTouchBlocker> quitBlocker;
    engine::Weak<ZQModalDialog> interruptionNotice;
};
