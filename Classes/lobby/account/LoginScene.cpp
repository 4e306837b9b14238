/*
 * Runs the account scene, from building its layers on entry to dropping them on leaving. Sign-ins
 * pass through connectAndLogin(), which makes sure of a connection and then calls login(); guests
 * come there directly, and players of an outside platform once OnSchedule() finds them signed in.
 * The form stays a child of the scene while the signed-in panel is up, and is only hidden.
 */
#include "lobby/account/LoginScene.h"

#include "common/HostBridge.h"
#include "common/RoomCardSound.h"
#include "common/UserData.h"
#include "engine/app/Application.h"
#include "lobby/account/LoggedLayer.h"
#include "lobby/account/LoginBaseLayer.h"
#include "lobby/account/LoginLayer.h"
#include "lobby/missions/MissionScene.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/Waiting.h"
#include "server/MsgTypeNumbers.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

// OnSchedule() compares the host's answer with these; a grade other than the two ends the polling
// with no sign-in.
enum PlatformGrade { UnderWay, SignedIn };

} // namespace

LoginScene::LoginScene()
    : LobbyScene({SceneNames::kLogin, Entrance::CrossFade, 0.1f, Keys::AfterTransition}) {}

void LoginScene::onStateEnter(String* from, Object* context) {
    LobbyScene::onStateEnter(from, context);
    initNodes();
    ZQProtoDispatcher::shared()->addDelegate(this, MsgType::CQuest);
}

void LoginScene::onStateResume(String* from, Object* context) {
    LobbyScene::onStateResume(from, context);
    // RegisterScene pops itself with this very string. A null context, as the password scene
    // passes, leaves the fields alone.
    if (context && context->isEqual(create<String>("Register")))
        loginLayer->fillFromRemembered();
}

void LoginScene::onStateLeave(String* to) {
    LobbyScene::onStateLeave(to);
    // Paired with addDelegate() in onStateEnter(), and done before the layers go.
    ZQProtoDispatcher::shared()->removeDelegate(this);
    releaseNodes();
}

void LoginScene::onBackKey() {
    RoomCardSound::GetCardSound()->stopBackgroundMusic();
    EscGame();
}

void LoginScene::initNodes() {
    baseLayer = BaseLayer::create();
    baseLayer->ownerScene = this;
    loginLayer = LoginLayer::create();
    loginLayer->ownerScene = this;
    presentBaseLayer();
    presentLoginLayer();
}

void LoginScene::releaseNodes() {
    // The members are plain pointers to children, so they are cleared as soon as the children are
    // removed.
    removeAllChildren();
    baseLayer = nullptr;
    loggedLayer = nullptr;
    loginLayer = nullptr;
    helpLayer = nullptr;
}

void LoginScene::presentBaseLayer() {
    addChild(baseLayer);
}

void LoginScene::presentLoginLayer() {
    addChild(loginLayer);
}

void LoginScene::changeLoginLayer() {
    loginLayer->setVisible(true);
    // std::exchange clears the member, so changeLoggedLayer() builds a new panel the next time.
    removeChild(std::exchange(loggedLayer, nullptr));
}

void LoginScene::changeLoggedLayer() {
    if (!loggedLayer) {
        loggedLayer = addChild(LoggedLayer::create());
        loggedLayer->ownerScene = this;
    }
    if (loggedLayer->isVisible())
        loginLayer->setVisible(false);
}

void LoginScene::connectServerWithCompletion(std::function<void(ZQNetError*)> completion) {
    // With a connection up, the completion runs before this method returns.
    if (ZQServerProxy::shared()->isConnected())
        completion(nullptr);
    else
        connectToServer({this, "正在连接服务器"}, std::move(completion));
}

void LoginScene::connectAndLogin(std::string account, std::string password) {
    connectServerWithCompletion(
        [this, account = std::move(account), password = std::move(password)](const ZQNetError* error) {
            if (error)
                showAlert(this, "服务器连接失败！");
            else
                login(account, password);
        });
}

void LoginScene::onGuestLogin() {
    UserData::datashared()->SetLoged(false);
    UserData::datashared()->setLoginType(UserData::Guest);
    connectAndLogin();
}

void LoginScene::OnSchedule(float) {
    const int grade = getLoginGrade();
    if (grade == UnderWay)
        return;
    // Stopped before the sign-in starts, so that a slow connection cannot lead to a second
    // connectAndLogin() from a later tick.
    unschedule(kPlatformPoll);
    if (grade == SignedIn)
        connectAndLogin();
}

bool LoginScene::onReceivedMessage(ZQProtoDispatcher*, int type, MessageLite* message) {
    // The test of the type comes first, so setQuests() is given CQuest messages only.
    return type == MsgType::CQuest && MissionScene::setQuests(message);
}

void LoginScene::onQuitDialog(ZQModalDialog*, bool cancelled) {
    if (!cancelled)
        Application::current()->requestExit();
}
