#include "room/online/ThreeRoomLogic.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "framework/ZQTouchBlocker.h"
#include "framework/widgets/CustomUIHelper.h"
#include "room/Requests.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/layers/BaseLayer.h"
#include "room/layers/ResultPanels.h"
#include "room/layers/UserInfomationInGameLayer.h"
#include "room/online/Stakes.h"
#include "room/online/TimeOutInGame.h"

using namespace engine;
using namespace protocol;

namespace {

// It takes every touch, so it must lie above the chat and the player card.
constexpr int kQuitLayerZ = 1001;
constexpr float kQuitButtonScale = 0.7f;
constexpr Point kContinuePlace{-207, -133};
constexpr Point kLeavePlace{30, -133};
// The hall shows the same picture, and there leaving costs nothing, so the warning is written here.
constexpr std::string_view kPenaltyWarning = "对局中途离开将被扣除金币";
constexpr Point kPenaltyWarningPlace{295, 172};
constexpr float kPenaltyWarningSize = 18;
constexpr Color kPenaltyWarningColor{255, 243, 196};
constexpr std::uint8_t kPenaltyWarningOpacity = 180;

} // namespace

bool ThreeRoomLogic::leaveGame() {
    if (inGame) {
        if (!quitLayer)
            createQuitLayer();
        quitLayer->setVisible(true);
        quitBlocker->startBlock();
        return false;
    }
    hurryResult();
    CSLeaveRoom request;
    request.set_other(kLeftBetweenGames);
    sendOneWay(request);
    return true;
}

void ThreeRoomLogic::createQuitLayer() {
    const Point center = windowSize().at(0.5f, 0.5f);
    quitLayer = scene->add<QuitComfirmLayer>({.z = kQuitLayerZ});
    auto* picture = quitLayer->add<Sprite>({.at = center}, "room_quit_bg.png");
    picture
        ->add<Label>({.at = kPenaltyWarningPlace, .color = kPenaltyWarningColor}, kPenaltyWarning,
                     kPenaltyWarningSize)
        ->setOpacity(kPenaltyWarningOpacity);
    auto* menu = picture->add<Menu>({.at = center});

    const auto addButton = [&](const char* picture, Point place, auto handler) {
        MenuItem* button = CustomUIHelper::maskedMenuItemSprite(picture, place);
        button->setHandler(bindWeak(this, handler));
        menu->addChild(button, {.anchor = anchor::kCenter, .scale = kQuitButtonScale});
    };
    addButton("continue.png", kContinuePlace, &ThreeRoomLogic::onContinueTouched);
    addButton("leave.png", kLeavePlace, &ThreeRoomLogic::onQuitTouched);

    quitBlocker = ZQTouchBlocker::create();
    quitBlocker->addTouchable(menu);
}

void ThreeRoomLogic::hideQuitLayer() {
    if (!quitLayer)
        return;
    quitLayer->setVisible(false);
    quitBlocker->stopBlock();
}

void ThreeRoomLogic::onContinueTouched(MenuItem* sender) {
    onGameStartLeaveGameTouch(sender, true);
}

void ThreeRoomLogic::onQuitTouched(MenuItem* sender) {
    onGameStartLeaveGameTouch(sender, false);
}

void ThreeRoomLogic::onGameStartLeaveGameTouch(Object*, bool isContinue) {
    hideQuitLayer();
    // The game may have ended while the finger was on the button.
    if (isContinue || !inGame)
        return;
    endGame();
    ownRecord().set_ibean(coinsAfterEscape(ownRecord().ibean(), tableValue, landlordSeat == ownSeat()));
    CSLeaveRoom request;
    request.set_other(kEscaped);
    request.set_userradio(doublings);
    sendOneWay(request);
    scene->ErrroLeaveGame();
}

void ThreeRoomLogic::playerCanNotJoinThisRoom(Object* sender, bool) {
    if (!leaveGame())
        onGameStartLeaveGameTouch(sender, false);
    scene->playerCanNotJoinThisRoom();
}

void ThreeRoomLogic::RepOnSetGamerLeaveRoom(const SCallCToLeaveGame& dismissal) {
    if (dismissal.said() == kLeaveAfterTheGame) {
        kicked = true;
        return;
    }
    hurryResult();
    endGame();
    scene->playerCanNotJoinThisRoom();
}

void ThreeRoomLogic::RepGameQiue(const CSLeaveRoom& departure) {
    const SeatIndex seat = seatIndex(departure.iroomnum());
    // However a player goes, two cannot finish the game.
    if (inGame) {
        endGame();
        if (departure.other() == kEscaped)
            showEscape(seat, departure.minusbeancount());
        scene->baseLayer->getToolBar()->resetThreeCard();
        hideReadyMarks();
        scene->baseLayer->resetReadButtonIdx();
        showButtons(Buttons::Ready);
    }
    if (departure.other() == kLeftBetweenGames || departure.other() == kEscaped)
        display(seat)->removeFromParent();

    resetPlayerState();
    clocks[seat]->setVisible(false);
    readyMarks[seat]->setVisible(false);
    scene->userInfoLayer->deleteUserDataForIdx(seat);
}

// The panel shows the escaper as a landlord who has lost.
void ThreeRoomLogic::showEscape(SeatIndex escaper, std::uint32_t penalty) {
    settleRows = makeRows(escaper, false);
    sharePenalty(settleRows, escaper, penalty);
    RoomScene::RunAwaySetLayer::setThisGameData(multiplier, doublings, initialRatio);
    RoomScene::RunAwaySetLayer::setUserData(settleRows);
    scene->addRunAwaySetLayer();
}

void ThreeRoomLogic::onConnectionBroken(ZQServerProxy*) {
    reportInterruption();
}

// The proxy tells of a break, and so does the request for a seat if it was waiting.
void ThreeRoomLogic::reportInterruption() {
    if (isClosed() || interruptionNotice)
        return;
    // The connection can break before the table has come on stage and made its clocks.
    if (inGame)
        endGame();
    interruptionNotice = showNotice("网络连接中断！", &ThreeRoomLogic::onNetworkInterruption);
}

void ThreeRoomLogic::onNetworkInterruption(Object*, bool) {
    scene->onNetworkInterruption();
    // The hall may have taken the proxy's one slot back already.
    if (ZQServerProxy* proxy = ZQServerProxy::shared(); proxy->getDelegate() == this)
        proxy->setDelegate(nullptr);
}
