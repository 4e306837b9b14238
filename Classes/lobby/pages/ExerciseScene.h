#pragma once

#include "lobby/shared/LobbyScene.h"

// The latest events. Its scene name is "ExciseScene".
class ExerciseScene : public LobbyScene {
public:
    ExerciseScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    // Quits, unless the dialog was cancelled.
    void onDialogEvent(engine::Object* sender, bool cancelled);

private:
    void initNode();
};
