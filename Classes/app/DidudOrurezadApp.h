#pragma once

#include "engine/app/Application.h"
#include "engine/platform/AudioPlayer.h"

// The application: starts the first scene, and carries the game into the background and back.
class DidudOrurezadApp : public engine::Application {
public:
    static DidudOrurezadApp* shared();

    // Ends the loop. The server is not told.
    void requestExist();
    void requestExit() override { requestExist(); }

    void startRunning();
    // Resources are loaded when first used, and freed with their last user.
    void preLoadResource() {}
    void postReleaseResource() {}

private:
    DidudOrurezadApp() = default;
    ~DidudOrurezadApp() override { _audio.shutDown(); }

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    engine::AudioPlayer& _audio = engine::AudioPlayer::shared();
    bool _launched = false;
};
