#pragma once

#include "lobby/shared/LobbyScene.h"

// Three questions with their answers, and how to reach customer service.
class HelpScene : public LobbyScene {
public:
    HelpScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onBackKey() override;

private:
    void initNode();
};
