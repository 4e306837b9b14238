/*
 * Keeps a stack of scenes in step with what the director shows. A request changes the stack, which
 * notifies the scenes, and only then asks the director for a transition to whatever is on top. The
 * factory must be set before the first scene is run, and the first scene must run before any
 * change, push or pop. The manager also listens for touches and claims those that begin while the
 * director is changing scenes.
 */
#include "framework/ZQSceneManager.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"

#include <limits>

namespace {

// Ahead even of the touch blockers, so that a dialog's button cannot be tapped twice either.
constexpr int kTouchPriority = std::numeric_limits<int>::min();

} // namespace

ZQSceneManager* ZQSceneManager::shared() {
    return ZQSharedInstance<ZQSceneManager>::get(ZQTeardown::Scenes);
}

ZQSceneManager::~ZQSceneManager() {
    engine::TouchDispatcher::shared().remove(this);
}

void ZQSceneManager::setFactory(ZQSceneFactory* factory) {
    if (ZQAssert(factory))
        _factory = factory;
}

void ZQSceneManager::runWithSceneName(std::string_view name) {
    if (!ZQAssert(!currentScene()))
        return;
    if (ZQSceneProtocol* scene = createScene(name)) {
        _scenes.pushStateWithContext(scene, nullptr);
        holdTouchesBack();
        engine::Director::shared().runScene(currentScene()->transition(true));
    }
}

void ZQSceneManager::changeSceneWithNameAndContext(std::string_view name, engine::Object* context) {
    if (!ZQAssert(currentScene()))
        return;
    if (ZQSceneProtocol* scene = createScene(name)) {
        // Set before the stack sends its notices, so that onStateLeave already sees hasLeft() as
        // true.
        currentScene()->_hasLeft = true;
        _scenes.changeStateWithContext(scene, context);
        showCurrentScene(true);
    }
}

void ZQSceneManager::pushSceneWithNameAndContext(std::string_view name, engine::Object* context) {
    if (!ZQAssert(currentScene()))
        return;
    if (ZQSceneProtocol* scene = createScene(name)) {
        _scenes.pushStateWithContext(scene, context);
        showCurrentScene(true);
    }
}

void ZQSceneManager::popSceneWithContext(engine::Object* context) {
    if (!ZQAssert(currentScene()) || sceneCount() == 1)
        return;
    popCurrentScene(context);
    showCurrentScene(false);
}

// From A, B, C, popping to A takes two pops: B is resumed with the context and leaves, then A is
// resumed with it. The director is asked once, at the end, so B is not shown on the way.
void ZQSceneManager::popToSceneWithContext(std::string_view name, engine::Object* context) {
    const auto hasArrived = [&] { return isCurrentSceneEqualTo(name) || sceneCount() == 1; };
    // Without the second check, a request for the current scene would make the director replace it
    // with itself.
    if (!ZQAssert(currentScene()) || hasArrived())
        return;
    while (!hasArrived())
        popCurrentScene(context);
    showCurrentScene(false);
}

ZQSceneProtocol* ZQSceneManager::currentScene() const {
    // The cast holds because only this class pushes, and it pushes nothing but scenes.
    return static_cast<ZQSceneProtocol*>(_scenes.currentState());
}

bool ZQSceneManager::isCurrentSceneEqualTo(std::string_view name) const {
    return currentScene() && currentScene()->name()->text() == name;
}

void ZQSceneManager::notifyDidEnterBackground() {
    if (ZQSceneProtocol* scene = currentScene())
        scene->onDidEnterBackground();
}

void ZQSceneManager::notifyWillEnterForeground() {
    if (ZQSceneProtocol* scene = currentScene())
        scene->onWillEnterForeground();
}

bool ZQSceneManager::onTouchBegan(const engine::Touch&) {
    return engine::Director::shared().isChangingScene();
}

ZQSceneProtocol* ZQSceneManager::createScene(std::string_view name) const {
    if (!ZQAssert(_factory))
        return nullptr;
    ZQSceneProtocol* scene = _factory->createSceneByName(name);
    ZQAssert(scene);
    return scene;
}

void ZQSceneManager::popCurrentScene(engine::Object* context) {
    currentScene()->_hasLeft = true;
    _scenes.popStateWithContext(context);
}

void ZQSceneManager::showCurrentScene(bool forward) {
    // Asks for the top anew, because a notice sent by the stack may itself have changed scenes.
    engine::Director::shared().replaceScene(currentScene()->transition(forward));
}

void ZQSceneManager::holdTouchesBack() {
    engine::TouchDispatcher::shared().add(this, kTouchPriority, engine::Swallow::Yes);
}
