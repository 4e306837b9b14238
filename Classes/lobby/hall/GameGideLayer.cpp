#include "lobby/hall/GameGideLayer.h"

#include "engine/scene/Sprite.h"
#include "framework/ZQTouchBlocker.h"

using namespace engine;

HallScene::GameGideLayer::GameGideLayer()
    : pictures{add<Sprite>({.anchor = anchor::kBottomLeft}, "game_gide_1.jpg"),
               add<Sprite>({.anchor = anchor::kBottomLeft, .visible = false}, "game_gide_2.jpg")},
      blocker(ZQTouchBlocker::create()) {
    blocker->addTouchable(this);
}

HallScene::GameGideLayer::~GameGideLayer() = default;

// The guide blocks only while it is on the stage, so that it never holds the touches of another scene.
void HallScene::GameGideLayer::onEnterStage() {
    Layer::onEnterStage();
    blocker->startBlock();
}

void HallScene::GameGideLayer::onLeaveStage() {
    blocker->stopBlock();
    Layer::onLeaveStage();
}

void HallScene::GameGideLayer::onTouchEnded(const Touch&) {
    if (++touchCount >= pictures.size())
        return destory();
    pictures[touchCount - 1]->setVisible(false);
    pictures[touchCount]->setVisible(true);
}

void HallScene::GameGideLayer::destory() {
    blocker->stopBlock();
    removeFromParent();
}
