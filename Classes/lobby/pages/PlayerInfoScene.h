#pragma once

#include "lobby/shared/LobbyScene.h"

namespace engine {
class Sprite;
}

// The player's own page: a photo, and a form with the choice of photo and a new name.
class PlayerInfoScene : public LobbyScene {
public:
    class BaseLayer;
    class InfoLayer;

    PlayerInfoScene();
    ~PlayerInfoScene() override;

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onStateLeave(engine::String* to) override;

private:
    void initNodes();
    void presentBaseLayer();
    void presentInfoLayer();
    void releaseNodes();

    engine::Node* page = nullptr;
    engine::Ref<BaseLayer> baseLayer;
    engine::Ref<InfoLayer> infoLayer;
    engine::Sprite* photo = nullptr;
};
