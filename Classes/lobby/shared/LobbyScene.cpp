#include "lobby/shared/LobbyScene.h"

#include "engine/scene/Transition.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQSceneManager.h"
#include "framework/widgets/ZQDialog.h"

using namespace engine;

Scene* LobbyScene::transition(bool) {
    if (traits.entrance == Entrance::Fade)
        return create<FadeTransition>(traits.seconds, this);
    return create<CrossFadeTransition>(traits.seconds, this);
}

void LobbyScene::onStateEnter(String*, Object*) {
    if (traits.keys == Keys::AtOnce)
        takeKeys();
}

void LobbyScene::onStateResume(String*, Object*) {
    if (traits.keys == Keys::AtOnce)
        takeKeys();
}

void LobbyScene::onStateSuspend(String*) {
    releaseKeys();
}

void LobbyScene::onStateLeave(String*) {
    removeAllChildren();
    releaseKeys();
}

void LobbyScene::onBackKey() {
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

void LobbyScene::onEnterTransitionEnd() {
    ZQSceneProtocol::onEnterTransitionEnd();
    if (traits.keys == Keys::AfterTransition && !hasLeft())
        takeKeys();
}

void LobbyScene::takeKeys() {
    if (std::exchange(holdsKeys, true))
        return;
    auto* dispatcher = ZQKeypadDispatcher::shared();
    dispatcher->pushDelegate(this);

    // A dialog that came up during the transition keeps the back key.
    for (Node* child : children()) {
        if (auto* dialog = dynamic_cast<ZQDialog*>(child); dialog && dialog->isOnStage()) {
            dispatcher->popDelegate(dialog);
            dispatcher->pushDelegate(dialog);
        }
    }
}

void LobbyScene::releaseKeys() {
    if (std::exchange(holdsKeys, false))
        ZQKeypadDispatcher::shared()->popDelegate(this);
}

void openScene(std::string_view name) {
    ZQSceneManager::shared()->pushSceneWithNameAndContext(name, nullptr);
}
