#pragma once

#include "common/SoundControls.h"
#include "room/RoomScene.h"

class ZQTouchBlocker;

// A modal panel with the volume and a mute switch. Only the back key closes it, which stores both.
class RoomScene::SetupLayer : public engine::Layer, private SoundControls {
public:
    SetupLayer();
    ~SetupLayer() override;

    // To be called once, before the panel is presented.
    void initNode();
    void presentOnNode(engine::Node* node) { node->addChild(this); }
    void dismiss();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { dismiss(); }

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void onUnsoundButtonTouch();

    engine::Point touchStart;
    engine::Sprite* background = nullptr;
    engine::Ref<ZQTouchBlocker> touchBlocker;
};
