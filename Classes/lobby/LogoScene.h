#pragma once

#include "lobby/shared/LobbyScene.h"

// The first scene. It starts the dispatchers, connects, signs in as a guest and changes to the hall. After a
// failure it stays, and only the back key, which quits, leads on.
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
