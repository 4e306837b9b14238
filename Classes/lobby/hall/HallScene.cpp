/*
 * Runs the hall's life cycle, its connection and its way out. Entering the state builds the
 * layers, entering the stage re-reads the record if that was asked for, and the end of the
 * transition makes the scene the proxy's delegate. A broken connection then leads to a dialog,
 * whose answer reconnects, signs in or repeats the room list's request; a sign-in ends in a new
 * hall. The back key closes an open panel first and otherwise shows the quit panel, which is built
 * at its first use.
 */
#include "lobby/hall/HallScene.h"

#include "common/HostBridge.h"
#include "common/RoomCardSound.h"
#include "common/UserData.h"
#include "engine/app/Application.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "framework/ZQSceneManager.h"
#include "framework/ZQTouchBlocker.h"
#include "lobby/hall/GameAreaLayer.h"
#include "lobby/hall/GameGideLayer.h"
#include "lobby/hall/HallBaseLayer.h"
#include "lobby/shared/Buttons.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/GuestSignIn.h"
#include "lobby/shared/Waiting.h"
#include "room/Requests.h"

using namespace engine;

namespace {

constexpr std::string_view kFirstPlayKey = "isFirstPlay";
constexpr int kGuideZ = 9999;
// Above the guide and the player panel, so that the player sees what the back key opened; dialogs lie higher.
constexpr int kQuitPanelZ = kGuideZ + 1;
constexpr float kRecordTimeout = 10;
constexpr float kQuitButtonScale = 0.6f;

// True on one run only: the answer is stored before the guide is seen.
bool takeFirstPlay() {
    Settings& settings = Settings::shared();
    // A missing key reads as true, which is how the first run is recognised.
    if (!settings.getBool(kFirstPlayKey, true))
        return false;
    settings.setBool(kFirstPlayKey, false);
    // Written out at once, so that the guide does not return if the app is killed while it is
    // showing.
    settings.flush();
    return true;
}

} // namespace

HallScene::HallScene() : LobbyScene({SceneNames::kHall, Entrance::CrossFade, 0.1f, Keys::AfterTransition}) {}

HallScene::~HallScene() = default;

// The order matters: initNodes only creates the layers, and the two calls after it use them.
void HallScene::onStateEnter(String* from, Object* context) {
    initNodes();
    presentBaseLayer();
    presentGameModeLayer();
    LobbyScene::onStateEnter(from, context);
}

void HallScene::onStateLeave(String* to) {
    hideQuitPanel();
    LobbyScene::onStateLeave(to);
}

void HallScene::initNodes() {
    baseLayer = BaseLayer::create(this);
    gameAreaLayer = GameAreaLayer::create(this);
    if (takeFirstPlay())
        add<GameGideLayer>({.at = {0, 0}, .anchor = anchor::kBottomLeft, .z = kGuideZ});
}

void HallScene::presentBaseLayer() {
    addChild(baseLayer);
}

void HallScene::changeGameAreaLayer() {
    gameModePresented = false;
    // The layer is added once; after that, changing modes only hides and shows it, so it keeps
    // what it has loaded.
    if (!gameAreaLayer->parent())
        addChild(gameAreaLayer);
    gameAreaLayer->setVisible(true);
}

void HallScene::changeGameModeLayer() {
    gameModePresented = true;
    gameAreaLayer->setVisible(false);
}

// Leaving the stage stops the quit panel's blocker but leaves the panel visible. Its visibility
// therefore tells here whether the blocker has to start again.
void HallScene::onEnterStage() {
    LobbyScene::onEnterStage();
    // After the guide's, so that the quit panel's blocker is served first.
    if (quitPanel && quitPanel->isVisible())
        quitBlocker->startBlock();
    // fetchRecord stores the record itself, so the handler has nothing left to do. The flag is
    // cleared before the answer arrives; if the request fails, the old record stays.
    if (takeRefreshFlag())
        fetchRecord([](bool) {});
}

void HallScene::onEnterTransitionEnd() {
    LobbyScene::onEnterTransitionEnd();
    // The slot is taken only now, so breaks during the transition are not reported through this
    // scene. onLeaveStage gives it up again.
    ZQServerProxy::shared()->setDelegate(this);
}

void HallScene::onLeaveStage() {
    LobbyScene::onLeaveStage();
    // A blocker outlives its node's stay on the stage, and would take the touches of the scene on top.
    if (quitBlocker)
        quitBlocker->stopBlock();
    // Quitting takes the hall off the stage too, and must leave the music stopped.
    if (!Director::shared().hasEnded())
        RoomCardSound::GetCardSound()->startBackgroundMusic();
    // The table takes the slot while it is being pushed over the hall, and keeps it.
    if (ZQServerProxy::shared()->getDelegate() == this)
        ZQServerProxy::shared()->setDelegate(nullptr);
    // The panel shows the record as it was when the panel was built, so it is not kept for the
    // next visit.
    baseLayer->discardPlayerPanel();
}

bool HallScene::takeRefreshFlag() {
    if (!UserData::getRefreshUserDataFlag())
        return false;
    UserData::setRefreshUserDataFlag(false);
    return true;
}

// The handler runs after the record is stored, so it can already read the new one from UserData.
void HallScene::fetchRecord(std::function<void(bool stored)> handler) {
    auto request = signedRequest<GetDataForSQL>();
    request.set_imei(getDeviceId());
    askServer<UerInformation>({this, "更新用户信息！", kRecordTimeout}, request,
                              [handler = std::move(handler)](ZQNetError*, const UerInformation* record) {
                                  if (record) {
                                      UserData::datashared()->setUserInformation(*record);
                                      // Once this is set, neither onNetworkInterruption nor
                                      // signInOnUnsignedConnection signs in again on this
                                      // connection.
                                      UserData::datashared()->SetLoged(true);
                                  }
                                  handler(record != nullptr);
                              });
}

void HallScene::SyncData() {
    fetchRecord([this](bool stored) {
        if (stored)
            baseLayer->createUinfoLayer();
        else
            showMessage(this, "服务器连接错误...");
    });
}

void HallScene::reportInterruption() {
    // A break is reported both by the proxy and by the room list's request, if that was waiting.
    if (interruptionDialog)
        return;
    interruptionDialog =
        CustomUIHelper::defaultDialog("网络连接中断！", this, &HallScene::onNetworkInterruption);
    interruptionDialog->autoResize(kCompactDialog, {});
    interruptionDialog->presentOnNode(this);
}

void HallScene::onNetworkInterruption(Object*, bool) {
    // Cleared first, because a failure below calls reportInterruption again, and that stays silent
    // as long as it finds a dialog here.
    interruptionDialog = {};
    // The connection may have come back while the dialog was open. Then a signed-in player only
    // needs the room list, if that is still missing.
    if (ZQServerProxy::shared()->isConnected()) {
        // Another page may have connected without signing in, and then the server answers nothing.
        if (!UserData::datashared()->GetLoged())
            autoLogin();
        else
            gameAreaLayer->askAgainIfMissing();
        return;
    }
    // A new connection has to be signed in before the server answers on it. If either step fails,
    // the dialog returns, so each further attempt waits for the player.
    connectToServer({this, kConnectingCaption}, [this](ZQNetError* error) {
        if (error)
            reportInterruption();
        else
            autoLogin();
    });
}

void HallScene::autoLogin() {
    signInAsGuest(
        this, Force::Yes,
        [this] {
            releaseKeys();
            // The hall is entered anew instead of being updated, so that onStateEnter builds its
            // layers for the player who has just signed in.
            ZQSceneManager::shared()->changeSceneWithNameAndContext(SceneNames::kHall, nullptr);
        },
        [this] { reportInterruption(); });
}

bool HallScene::signInOnUnsignedConnection() {
    // False covers two cases, no connection at all and a connection already signed in, so callers
    // must not take it as proof of a connection.
    if (!ZQServerProxy::shared()->isConnected() || UserData::datashared()->GetLoged())
        return false;
    autoLogin();
    return true;
}

void HallScene::onBackKey() {
    // One press takes one step: with a panel open it only closes that, and the quit panel waits
    // for the next press.
    if (baseLayer->hasOpenPanel())
        return baseLayer->closePanels();
    if (!quitPanel)
        buildQuitPanel();
    quitPanel->setVisible(true);
    quitBlocker->startBlock();
}

void HallScene::buildQuitPanel() {
    auto* stay = dimmingButton("continue.png", [this](MenuItem* sender) { onQuitCancelTouched(sender); });
    auto* leave = dimmingButton("leave.png", [this](MenuItem* sender) { onQuitConfirmTouched(sender); });
    stay->place({.at = {-237, -133}, .scale = kQuitButtonScale});
    leave->place({.at = {-10, -133}, .scale = kQuitButtonScale});

    quitPanel = add<Layer>({.z = kQuitPanelZ});
    auto* picture = quitPanel->add<Sprite>({.at = windowSize().center()}, "room_quit_bg.png");
    quitBlocker = ZQTouchBlocker::create();
    // Both buttons sit in this one menu, which is registered so that they can still be pressed
    // while the blocker holds back other touches.
    quitBlocker->addTouchable(picture->add<Menu>({}, stay, leave));
}

void HallScene::hideQuitPanel() {
    // onStateLeave calls this even if the back key was never pressed. Panel and blocker are made
    // together, so one test covers both.
    if (!quitPanel)
        return;
    quitBlocker->stopBlock();
    quitPanel->setVisible(false);
}

void HallScene::onQuitCancelTouched(Object*) {
    hideQuitPanel();
}

void HallScene::onQuitConfirmTouched(Object*) {
    hideQuitPanel();
    RoomCardSound::GetCardSound()->stopBackgroundMusic();
    Director::shared().end();
}

// Agreeing here returns to the scene below the hall, whereas in onDialogEvent it asks the whole
// application to exit.
void HallScene::onQuitDialog(Object*, bool cancelled) {
    if (!cancelled)
        ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

void HallScene::onDialogEvent(Object*, bool cancelled) {
    if (!cancelled)
        Application::current()->requestExit();
}
