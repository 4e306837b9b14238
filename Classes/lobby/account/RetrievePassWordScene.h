#pragma once

#include "lobby/shared/LobbyScene.h"

class ZQSimpleTextField;

// Asks the server to mail a forgotten password. The fields go as they are typed; the server judges them.
class RetrievePassWordScene : public LobbyScene {
public:
    RetrievePassWordScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;

private:
    void initNode();
    void onNextActionTouch();
    void sendRequest();
    void onRetreveTrueTouch(engine::Object* sender, bool cancelled);

    ZQSimpleTextField* accountField = nullptr;
    ZQSimpleTextField* mailField = nullptr;
};
