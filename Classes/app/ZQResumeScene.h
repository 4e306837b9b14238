#pragma once

#include "engine/scene/Scene.h"

// An empty scene that the director lays over the running one for a frame, unknown to the scene manager. The
// scene below leaves the stage and enters it again, and gets no state notice.
class ZQResumeScene : public engine::Scene {
public:
    static ZQResumeScene* create() { return engine::create<ZQResumeScene>(); }

    // Called one frame after the scene is shown.
    virtual void onRestore() {}
    virtual void present();
    virtual void dismiss();

protected:
    void onEnterStage() override;

private:
    void _restoreSchedule() { onRestore(); }

    bool _presented = false;
};

// Resumes the sound once the game is back from the background.
class ResumeScene : public ZQResumeScene {
public:
    static ResumeScene* shared();

    void onRestore() override;
};
