/*
 * Sets up the view, the frame rate and the scene factory at launch and runs the logo scene. Going
 * to the background tells the scene manager first, then halts the animation and the sound; coming
 * back restarts the animation here, while the pushed resume scene restarts the sound.
 */
#include "app/DidudOrurezadApp.h"

#include "app/ZQResumeScene.h"
#include "engine/app/View.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "framework/ZQSceneManager.h"
#include "server/ZQSocket.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{800, 480};
constexpr double kFrameInterval = 1.0 / 45;

} // namespace

DidudOrurezadApp* DidudOrurezadApp::shared() {
    static DidudOrurezadApp application;
    return &application;
}

bool DidudOrurezadApp::onLaunch() {
    View::shared().setDesignSize(kDesignSize);
    Director::shared().setAnimationInterval(kFrameInterval);
    // Set before startRunning, which asks the scene manager for a scene by name.
    ZQSceneManager::shared()->setFactory(ZQSceneFactory::create());
    preLoadResource();
    startRunning();
    _launched = true;
    return true;
}

void DidudOrurezadApp::startRunning() {
    ZQSceneManager::shared()->runWithSceneName(SceneNames::kLogo);
}

void DidudOrurezadApp::onEnterBackground() {
    ZQSceneManager::shared()->notifyDidEnterBackground();
    Director::shared().stopAnimation();
    _audio.pauseMusic();
    _audio.pauseAllEffects();
}

void DidudOrurezadApp::onEnterForeground() {
    // A foreground event that arrives before the launch has finished is ignored.
    if (!_launched)
        return;
    ResumeScene::shared()->present();
    TextureCache::shared().reloadAll();
    ZQSceneManager::shared()->notifyWillEnterForeground();
    Director::shared().startAnimation();
}

void DidudOrurezadApp::requestExist() {
    postReleaseResource();
    Director::shared().end();
    ZQSocket::CleanEnvironment();
}
