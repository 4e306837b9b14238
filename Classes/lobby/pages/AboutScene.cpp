/*
 * Builds the about page, a title above a logo on a board, whenever the state is entered. The nodes
 * are added before the base class handles the entry.
 */
#include "lobby/pages/AboutScene.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

AboutScene::AboutScene() : LobbyScene({SceneNames::kAbout, Entrance::Fade, 0.2f, Keys::AtOnce}) {}

void AboutScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void AboutScene::initNode() {
    WidePage* page = addBoardPage(this);
    page->add<Label>({.at = {960, 800}}, "关于界面", 100);
    page->add<Sprite>({.at = {960, 440}, .scale = 2}, "logo.png");
}
