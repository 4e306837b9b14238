#pragma once

#include "common/SoundControls.h"
#include "lobby/shared/LobbyScene.h"

class ZQNetError;

// The settings page: volume, mute, the version, the about page and signing out.
class SetUpScene : public LobbyScene, private SoundControls {
public:
    SetUpScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    // The settings are stored here, whichever way the page is left.
    void onStateLeave(engine::String* to) override;

private:
    void initNode();

    void onUnsoundButtonTouch();
    void onUpdateButtonTouch() {}
    static void onAboutButtonTouch();
    void onLogoutButtonTouch();
    void onLogoutSent(const ZQNetError* error);
};
