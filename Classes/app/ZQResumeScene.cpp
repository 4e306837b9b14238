/*
 * Shows a scene on top of the running one and takes it off again: entering the stage schedules
 * onRestore, which for the resume scene restarts the sound and dismisses it.
 */
#include "app/ZQResumeScene.h"

#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "framework/ZQSharedInstance.h"

#include <utility>

using namespace engine;

void ZQResumeScene::present() {
    // The flag changes with the test, so a second call before dismiss does not push the scene
    // twice.
    if (!std::exchange(_presented, true))
        Director::shared().pushScene(this);
}

void ZQResumeScene::dismiss() {
    if (std::exchange(_presented, false))
        Director::shared().popScene();
}

void ZQResumeScene::onEnterStage() {
    Scene::onEnterStage();
    scheduleOnce("restore", 0, [this] { _restoreSchedule(); });
}

ResumeScene* ResumeScene::shared() {
    return ZQSharedInstance<ResumeScene>::get(ZQTeardown::Scenes);
}

void ResumeScene::onRestore() {
    AudioPlayer::shared().resumeAllEffects();
    AudioPlayer::shared().resumeMusic();
    dismiss();
}
