/*
 * Builds the settings page and handles its buttons. The slider and the mute mark are handed to
 * SoundControls, and the settings are stored when the state is left. Signing out happens in two
 * steps: a request is sent, and only its completion without an error leaves for the sign-in scene,
 * closes the connection and clears the signed-in flag.
 */
#include "lobby/pages/SetUpScene.h"

#include "common/BuildVersion.h"
#include "common/RoomCardSound.h"
#include "common/UserData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "framework/ZQSceneManager.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/WidePage.h"
#include "room/Requests.h"
#include "server/ZQProtoCall.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

constexpr float kLeastVolume = 0.02f;
constexpr float kMostVolume = 0.98f;
constexpr float kCaptionSize = 70;
constexpr float kVersionSize = 50;
// The button's picture is sized for the window, not for the page.
constexpr float kLogoutScale = 2;

} // namespace

SetUpScene::SetUpScene() : LobbyScene({SceneNames::kSetUp, Entrance::Fade, 0.2f, Keys::AtOnce}) {}

void SetUpScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void SetUpScene::onStateLeave(String* to) {
    storeSoundSettings();
    LobbyScene::onStateLeave(to);
}

void SetUpScene::initNode() {
    WidePage* page = addWidePage(this);
    addTopStrip(page);
    page->add<Sprite>({.at = {20, 30}, .anchor = anchor::kBottomLeft}, "setup_bg.png");

    page->add<Sprite>({.at = {1550, 700}}, "music_on.png");
    auto* slider = page->add<Slider>({.at = {980, 700}}, "seekbar_bar2.9.png", "seek_bar_secondary2.9.png",
                                     "seekbar_btn2.9.png");
    slider->setTouchRange(kLeastVolume, kMostVolume);

    page->add<Label>({.at = {350, 700}}, "声音", kCaptionSize);
    page->add<Label>({.at = {960, 980}}, "设置", kCaptionSize);
    page->add<Label>({.at = {600, 500}}, "静音模式", kCaptionSize);
    page->add<Label>({.at = {480, 300}, .anchor = anchor::kBottomLeft},
                     format("当前版本:v%s", BuildVersion::versionString()), kVersionSize);

    // With the menu at the page's origin, item positions are also page positions. The mute mark
    // relies on this: it is a child of the page, yet is placed by the button's position.
    auto* menu = page->add<Menu>({.at = {0, 0}});
    auto* muteButton = menu->add<ImageMenuItem>({.at = {1400, 520}}, "affirm_button_bg.png",
                                                "affirm_button_bg.png", [this] { onUnsoundButtonTouch(); });
    menu->addChild(CustomUIHelper::maskedMenuItemSprite("login_logout_btn.png", Point{480, 200}),
                   {.scale = kLogoutScale})
        ->setHandler([this] { onLogoutButtonTouch(); });
    menu->add<LabelMenuItem>({.at = {1100, 300}, .anchor = anchor::kBottomLeft},
                             create<Label>("更新", kVersionSize), [this] { onUpdateButtonTouch(); });
    menu->addChild(CustomUIHelper::maskedMenuItemSprite(captionedPicture("common_greenbtn.png", "关于", 40),
                                                        {1600, 300}))
        ->setHandler(&SetUpScene::onAboutButtonTouch);

    // The mark is added to the page after the menu and laid over the mute button. It is a separate
    // sprite, so muting shows or hides it without touching the button's picture.
    connectSoundControls(slider, page->add<Sprite>({.at = muteButton->position()}, "correct.png"),
                         storedVolume());
    // A volume chosen while muted is heard, so the mark goes.
    slider->setHandler([this](float volume) {
        muteMark->setVisible(false);
        onSoundSliderTouch(volume);
    });
}

void SetUpScene::onUnsoundButtonTouch() {
    // Muting leaves the slider where it is, so its value serves to restore the sound. With the
    // slider at 0.6, the touch that shows the mark sets 0 and the next one sets 0.6 again.
    RoomCardSound::GetCardSound()->setSoundValue(toggleMuteMark() ? 0 : volumeSlider->value());
}

void SetUpScene::onAboutButtonTouch() {
    openScene(SceneNames::kAbout);
}

void SetUpScene::onLogoutButtonTouch() {
    // The sign-out has to be sent to the server, so without a connection the touch does nothing
    // and the player stays signed in.
    if (!ZQServerProxy::shared()->isConnected())
        return;
    // A completion that comes after the page was left belongs to a page that is gone, and does nothing.
    ZQProtoCall::call(signedRequest<CLogout>(), bindWeak(this, [this](const ZQNetError* error) {
                          // The scene object can still exist after the page was left, so the weak
                          // binding alone is not enough; this test drops a completion that arrives
                          // in that time.
                          if (!hasLeft())
                              onLogoutSent(error);
                      }));
}

void SetUpScene::onLogoutSent(const ZQNetError* error) {
    // Up to here nothing has been changed, so a failed request needs no undoing: the page stays
    // open, the player stays signed in and can touch the button again.
    if (error) {
        showAlert(this, "服务器未响应");
        return;
    }
    auto* scenes = ZQSceneManager::shared();
    // The same context goes with both ways to the sign-in scene, the pop and the change below, so
    // that scene is told of the sign-out in either case.
    auto* context = create<String>("SetUpLogout");
    scenes->popToSceneWithContext(SceneNames::kLogin, context);
    // The connection is closed and the flag cleared only after the pop was asked for, so neither
    // happens while the sign-out is still waiting for its completion.
    ZQServerProxy::shared()->disconnect();
    UserData::datashared()->SetLoged(false);
    // Without the account scene below, the scene at the bottom would find no connection and report a break;
    // the signed-out player gets the sign-in form in its place.
    if (!scenes->isCurrentSceneEqualTo(SceneNames::kLogin))
        scenes->changeSceneWithNameAndContext(SceneNames::kLogin, context);
}
