/*
 * Opens the game: the constructor builds the background, starts the sound and takes the keys, and
 * the rest waits for the end of the enter transition. There the dispatchers start before
 * connectServer, whose success leads to autoLogin and whose failure leads to a message. Signing in
 * ends in the hall or in the same message.
 */
#include "lobby/LogoScene.h"

#include "common/HostBridge.h"
#include "common/RoomCardSound.h"
#include "common/SoundControls.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "framework/ZQErrorDispatcher.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQLog.h"
#include "framework/ZQSceneManager.h"
#include "lobby/shared/GuestSignIn.h"
#include "lobby/shared/ProgressScene.h"
#include "lobby/shared/Waiting.h"
#include "lobby/shared/WidePage.h"
#include "server/ZQProtoDispatcher.h"
#include "server/ZQServerProxy.h"
#include "server/ZQSocket.h"

using namespace engine;

LogoScene::LogoScene() : LobbyScene({SceneNames::kLogo, Entrance::Fade, 0.5f, Keys::AtOnce}) {
    initNodes();
}

void LogoScene::initNodes() {
    addBackground(add<Layer>(), "common_logo_bg.jpg");

    RoomCardSound* sound = RoomCardSound::GetCardSound();
    sound->startBackgroundMusic();
    SoundControls::applyStoredSound();
    sound->preloadEffect();

    takeKeys();
}

void LogoScene::onEnterTransitionEnd() {
    LobbyScene::onEnterTransitionEnd();
    ClearViewBackground();
    ZQAssert(ZQSocket::InitEnvironment());
    ZQProtoDispatcher::shared()->startDispatch();
    ZQErrorDispatcher::shared()->startDispatch();
    ZQKeypadDispatcher::shared()->startDispatch();
    connectServer();
}

// An open connection returns before the flag is touched; otherwise the exchange sets it and gives
// its old value, so the first call goes on and a second one before the reply stops.
void LogoScene::connectServer() {
    // A return from the background comes here again, perhaps while the first attempt is under way.
    if (ZQServerProxy::shared()->isConnected() || std::exchange(connecting, true))
        return;
    connectToServer({this, kConnectingCaption}, [this](ZQNetError* error) {
        // Cleared on success and failure alike, so that a later return can try again.
        connecting = false;
        if (error)
            showConnectionFailure();
        else
            autoLogin();
    });
}

void LogoScene::showConnectionFailure() {
    ProgressScene::Show("服务器连接失败", this);
}

void LogoScene::autoLogin() {
    signInAsGuest(
        this, Force::No, [this] { changeLoginScene(0); }, [this] { showConnectionFailure(); });
}

void LogoScene::changeLoginScene(float) {
    releaseKeys();
    ZQSceneManager::shared()->changeSceneWithNameAndContext(SceneNames::kHall, nullptr);
}

void LogoScene::onBackKey() {
    Director::shared().end();
}
