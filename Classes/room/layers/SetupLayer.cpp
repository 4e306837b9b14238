/*
 * Lays out the volume slider and the mute switch and hands both to SoundControls, which holds the
 * sound state. initNode must run before the panel is presented, because the mute handler works on
 * the slider connected there. While on stage the panel blocks touches beneath it and receives the
 * back key, which stores the settings and removes it.
 */
#include "room/layers/SetupLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQTouchBlocker.h"

using namespace engine;

namespace {

// The controls are laid out around this point, which is shown in the middle of the window.
constexpr Point kPanelCenter{980, 520};
constexpr float kPanelScale = 0.5f;
constexpr float kCaptionSize = 50;

constexpr float kLeastVolume = 0.01f;
constexpr float kMostVolume = 0.9f;
constexpr float kDefaultVolume = 0.5f;

} // namespace

RoomScene::SetupLayer::SetupLayer() : touchBlocker(ZQTouchBlocker::create()) {}

RoomScene::SetupLayer::~SetupLayer() = default;

void RoomScene::SetupLayer::initNode() {
    background = add<Sprite>({.at = kPanelCenter}, "createroom_bg.png");

    auto* slider =
        add<Slider>({.at = {980, 600}}, "seekbar_bar2.png", "seek_bar_secondary2.png", "seekbar_btn2.9.png");
    slider->setTouchRange(kLeastVolume, kMostVolume);
    add<Label>({.at = {720, 600}}, "声音", kCaptionSize);
    add<Sprite>({.at = {1250, 600}}, "music_on.png");

    auto* menu = add<Menu>({.at = {0, 0}});
    auto* muteButton = menu->add<ImageMenuItem>({.at = {1150, 400}}, "set_chose_n.png", "set_chose_n.png",
                                                [this] { onUnsoundButtonTouch(); });
    // Its visibility is the mute state, which is why the slider is enabled only while the mark is
    // hidden.
    auto* mark = add<Sprite>({.at = muteButton->position()}, "set_chose_y.png");
    add<Label>({.at = {800, 400}}, "静音模式", kCaptionSize);

    const float volume = storedVolume();
    // A stored 0 lies below the slider's range, so the slider starts at 0.5 in that case.
    connectSoundControls(slider, mark, volume == 0 ? kDefaultVolume : volume);
    // Muted, nothing is heard, and the slider must not say otherwise.
    slider->setEnabled(!mark->isVisible());

    touchBlocker->addTouchable(this);
    touchBlocker->addTouchable(slider);
    touchBlocker->addTouchable(menu);

    // Offsets from kPanelCenter are halved by the scale: the slider at (980, 600) appears 40 units
    // above the window's middle.
    place({.at = windowSize().center() - kPanelCenter * kPanelScale,
           .anchor = anchor::kBottomLeft,
           .scale = kPanelScale});
}

// The sound follows the slider. Unmuting returns to the stored volume, not to the slider's last place.
void RoomScene::SetupLayer::onUnsoundButtonTouch() {
    const bool muted = toggleMuteMark();
    volumeSlider->setValue(muted ? kLeastVolume : storedVolume());
    volumeSlider->setEnabled(!muted);
}

void RoomScene::SetupLayer::dismiss() {
    storeSoundSettings();
    removeFromParent(Cleanup::No);
}

bool RoomScene::SetupLayer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return true;
}

void RoomScene::SetupLayer::onEnterStage() {
    Layer::onEnterStage();
    // Paired with popDelegate in onLeaveStage, so back keys reach the panel only while it is on
    // stage.
    ZQKeypadDispatcher::shared()->pushDelegate(this);
    touchBlocker->startBlock();
}

void RoomScene::SetupLayer::onLeaveStage() {
    ZQKeypadDispatcher::shared()->popDelegate(this);
    touchBlocker->stopBlock();
    Layer::onLeaveStage();
}
