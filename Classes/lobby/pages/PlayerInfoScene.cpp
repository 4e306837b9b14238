/*
 * Assembles the player's page from a title layer and a form layer, both created before either is
 * put on the page. The references to the layers are dropped when the state is left. The title
 * layer ties the background music to its own time on the stage.
 */
#include "lobby/pages/PlayerInfoScene.h"

#include "common/RoomCardSound.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "lobby/pages/PlayerInfoLayers.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

PlayerInfoScene::PlayerInfoScene()
    : LobbyScene({SceneNames::kPlayerInfo, Entrance::CrossFade, 0.5f, Keys::AtOnce}) {}

// The Ref members name layer types that the scene's header only declares, so the destructor is
// defined here, where PlayerInfoLayers.h completes them.
PlayerInfoScene::~PlayerInfoScene() = default;

void PlayerInfoScene::onStateEnter(String* from, Object* context) {
    initNodes();
    presentBaseLayer();
    presentInfoLayer();
    LobbyScene::onStateEnter(from, context);
}

void PlayerInfoScene::onStateLeave(String* to) {
    releaseNodes();
    LobbyScene::onStateLeave(to);
}

void PlayerInfoScene::initNodes() {
    page = addWidePage(this);
    baseLayer = BaseLayer::create(this);
    infoLayer = InfoLayer::create(this);
    photo = infoLayer->add<Sprite>({.at = {49, -927}, .anchor = anchor::kBottomLeft});
    // This sets the picture of photo through the owner, so the sprite has to exist first.
    infoLayer->showOwnSex();
}

void PlayerInfoScene::presentBaseLayer() {
    page->addChild(baseLayer);
}

void PlayerInfoScene::presentInfoLayer() {
    page->addChild(infoLayer);
}

void PlayerInfoScene::releaseNodes() {
    // Only the scene's own references go; the page's children are not removed here.
    baseLayer = nullptr;
    infoLayer = nullptr;
}

PlayerInfoScene::BaseLayer::BaseLayer(PlayerInfoScene* owner) : ownerScene(owner) {
    addTopStrip(this);
    add<Label>({.at = {960, 980}}, "个人信息", 70);
}

void PlayerInfoScene::BaseLayer::onEnterStage() {
    Layer::onEnterStage();
    RoomCardSound::GetCardSound()->startBackgroundMusic();
}

void PlayerInfoScene::BaseLayer::onLeaveStage() {
    Layer::onLeaveStage();
    RoomCardSound::GetCardSound()->stopBackgroundMusic();
}
