#pragma once

#include "lobby/shared/LobbyScene.h"

// The about page, which is only a title.
class AboutScene : public LobbyScene {
public:
    AboutScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;

private:
    void initNode();
};
