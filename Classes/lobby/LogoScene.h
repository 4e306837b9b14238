#pragma once

#include "lobby/shared/LobbyScene.h"

// The first scene. It starts the dispatchers, connects, signs in as a guest and changes to the hall. After a
// failure it stays until the back key, which quits, or a return from the background, which tries again.
class LogoScene : public LobbyScene {
public:
    LogoScene();

    void connectServer();
    void autoLogin();
    void changeLoginScene(float);

    void onBackKey() override;

protected:
    void onEnterTransitionEnd() override;

private:
    void initNodes();
    void showConnectionFailure();

    bool connecting = false;
};
