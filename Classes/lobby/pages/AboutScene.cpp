#include "lobby/pages/AboutScene.h"

#include "engine/ui/Label.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

AboutScene::AboutScene() : LobbyScene({SceneNames::About, Entrance::Fade, 0.2f, Keys::AtOnce}) {}

void AboutScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void AboutScene::initNode() {
    addWidePage(this)->add<Label>({.at = {960, 800}}, "关于界面", 100);
}
