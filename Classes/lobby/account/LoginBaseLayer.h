#pragma once

#include "engine/scene/Layer.h"
#include "lobby/account/LoginScene.h"

// The account scene's background. It watches the signed-in flag, wherever that is changed, and has the scene
// show the form or the panel.
class LoginScene::BaseLayer : public engine::Layer {
public:
    static BaseLayer* create() { return engine::create<BaseLayer>(); }
    BaseLayer();

    void OnSchedule(float seconds);

    LoginScene* ownerScene = nullptr;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;
};
