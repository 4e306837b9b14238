/*
 * Ties the popup's content to construction and its removal to a finished touch or destruction,
 * while the emptied layer stays with its parent.
 */
#pragma once

#include "framework/ZQTouchBlocker.h"
#include "lobby/account/LoginScene.h"

// The rules popup. Any touch empties it.
class LoginScene::HelpLayer : public engine::Layer {
public:
    static HelpLayer* create() { return engine::create<HelpLayer>(); }
    HelpLayer() { initNode(); }
    ~HelpLayer() override { releaseNode(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override { releaseNode(); }

    LoginScene* ownerScene = nullptr;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void initNode();
    void releaseNode();

    // Made before the constructor body runs, where initNode already uses it.
    engine::Ref<ZQTouchBlocker> touchBlocker = ZQTouchBlocker::create();
};
