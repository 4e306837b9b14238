#pragma once

#include "lobby/shared/LobbyScene.h"

// Shows a progress bar for a second, then gives way to the scene that its context names: the hall or the
// table. Given anything else it returns to the scene below.
class LoadingScene : public LobbyScene {
public:
    LoadingScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    // The nodes go when the scene leaves the stage, so that they are seen fading out.
    void onStateLeave(engine::String*) override {}

protected:
    void onEnterStage() override;
    void onEnterTransitionEnd() override;
    void onLeaveStage() override;

private:
    // Null for a scene that is not loaded this way.
    static const char* loadingTextWithSceneName(std::string_view name);

    void initNodes();
    void loadingResource();
    void loadingComplete();

    std::optional<std::string> nextSceneName;
};
