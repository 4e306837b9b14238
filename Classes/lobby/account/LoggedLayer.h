#pragma once

#include "engine/scene/Layer.h"
#include "lobby/account/LoginScene.h"

namespace engine {
class Label;
class SpriteMenuItem;
} // namespace engine

// The signed-in panel: who is signed in, and where to go from here. It is filled each time it is shown.
class LoginScene::LoggedLayer : public engine::Layer {
public:
    static LoggedLayer* create() { return engine::create<LoggedLayer>(); }
    LoggedLayer();

    void onLogoutTouched(engine::Object* sender);
    void onPhotoTouched(engine::Object*) { openScene(SceneNames::kPlayerInfo); }
    void onStartGameTouched(engine::Object* sender);
    void onGameHallTouched(engine::Object* sender);
    void onHelpTouched(engine::Object* sender);
    void onPurseTouched(engine::Object* sender);

    static void changePlayerSex(bool male, std::string& photoFile);

    LoginScene* ownerScene = nullptr;

protected:
    void onEnterStage() override;

private:
    void addLabels();
    void addMenu();
    void showCoins();

    engine::Label* nameLabel = nullptr;
    engine::Label* coinsLabel = nullptr;
    engine::Label* loginTypeLabel = nullptr;
    engine::SpriteMenuItem* photoItem = nullptr;
};
