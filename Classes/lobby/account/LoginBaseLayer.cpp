/*
 * Draws the common background and polls the signed-in flag while on the stage, from onEnterStage
 * to onLeaveStage.
 */
#include "lobby/account/LoginBaseLayer.h"

#include "common/UserData.h"
#include "engine/scene/Sprite.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

namespace {

constexpr std::string_view kPoll = "signed-in flag";

} // namespace

LoginScene::BaseLayer::BaseLayer() {
    addBackground(this, "common_bg.png");
    add<Sprite>({.at = {0, 0}, .anchor = anchor::kBottomLeft, .scale = 0.5f}, "logo.png");
}

void LoginScene::BaseLayer::onEnterStage() {
    Layer::onEnterStage();
    schedule(kPoll, 0, [this](float seconds) { OnSchedule(seconds); });
}

void LoginScene::BaseLayer::onLeaveStage() {
    unschedule(kPoll);
    Layer::onLeaveStage();
}

// Asks for the layer on each run, not just when the flag turns, so both scene methods must bear
// repeated calls. ownerScene must be set first.
void LoginScene::BaseLayer::OnSchedule(float) {
    if (UserData::datashared()->GetLoged())
        ownerScene->changeLoggedLayer();
    else
        ownerScene->changeLoginLayer();
}
