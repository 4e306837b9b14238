/*
 * Builds the sign-in form, fills it from what was remembered, and hands a checked account and
 * password to the owner scene, which must be set by then. The account is kept in the settings and
 * the password in the credential store, both written before the connection is tried. The sound
 * switch has no flag of its own: the visibility of its marker is the state.
 */
#include "lobby/account/LoginLayer.h"

#include "common/SoundControls.h"
#include "common/UserData.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Menu.h"
#include "framework/ZQSceneManager.h"
#include "framework/ZQStringHelper.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/TextFields.h"
#include "room/RoomScene.h"

using namespace engine;

namespace {

constexpr std::string_view kAccountSetting = "account";
constexpr const char* kPasswordSecret = "password";

constexpr unsigned kFontSize = 40;
constexpr float kEmblemScale = 0.5f;
constexpr float kButtonScale = 0.4f;
constexpr Rect kTextBox{150, 23, 388, 87};
// Shared by the switch and its marker, so that the two stay together when the place is changed.
constexpr Placement kSoundSwitch{.at = {692, 30}, .scale = 0.55f};

// Darkened in its own shape, which is not that of the standard shade.
MenuItem* maskedButton(std::string_view file, Point topLeft) {
    return CustomUIHelper::maskedMenuItemSprite(create<Sprite>(file), topLeft);
}

} // namespace

LoginScene::LoginLayer::LoginLayer() {
    add<Sprite>({.at = {0, 0}, .anchor = anchor::kBottomLeft, .scale = 0.5f}, "null.png");
    add<Sprite>({.at = {0, 0}, .anchor = anchor::kBottomLeft}, "login_form_bg.png");
    addMenu();
    soundOffMarker = add<Sprite>(kSoundSwitch, "music_off.png");
    soundOffMarker->setVisible(SoundControls::storedMute());

    accountField =
        addChild(textField("请输入账号", kFontSize, "login_account_bg.png", kTextBox), {.at = {500, 400}});
    // It stands on its position, which leaves room for the link below.
    passWordField = addChild(textField("请输入密码", kFontSize, "login_password_bg.png", kTextBox),
                             {.at = {500, 200}, .anchor = anchor::kBottom});
    passWordField->setSecurity(true);
    // Comes last, since it writes to both fields.
    fillFromRemembered();
}

void LoginScene::LoginLayer::addMenu() {
    auto* menu = add<Menu>({.at = {0, 0}});
    const auto addItem = [&](MenuItem* item, const Placement& placement,
                             void (LoginLayer::*handler)(Object*)) {
        menu->addChild(item, placement)->setHandler(std::bind_front(handler, this));
    };

    // A masked button gets its place from the point given to the helper, so its placement adds a
    // scale at most; the other items are placed here.
    addItem(maskedButton("login_info_photo.png", {100, 200}), {.scale = kEmblemScale},
            &LoginLayer::onPhotoTouched);
    addItem(maskedButton("login_single_btn.png", {500, 50}), {.scale = kButtonScale},
            &LoginLayer::onSingleTouched);
    addItem(engine::create<ImageMenuItem>("common_bag.png", "common_bag_flash.png"),
            {.at = {100, 300}, .anchor = anchor::kBottomLeft, .scale = kEmblemScale},
            &LoginLayer::onPurseTouched);
    addItem(maskedButton("login_btn.png", {300, 50}), {.scale = kButtonScale}, &LoginLayer::onLoginTouched);
    addItem(maskedButton("login_quicksignup_btn.png", {400, 50}), {.scale = kButtonScale},
            &LoginLayer::onQuickSignupTouched);
    addItem(engine::create<LabelMenuItem>(engine::create<Label>("找回密码", kFontSize)),
            {.at = {535, 180}, .anchor = anchor::kTopLeft}, &LoginLayer::onFindPasswordTouched);
    addItem(CustomUIHelper::maskedMenuItemSprite("login_visiter_btn.png", Point{300, 184}), {},
            &LoginLayer::onYOUKE);
    // Both states use the same picture, as the marker is what shows the mute.
    soundItem = engine::create<ImageMenuItem>("music_on.png", "music_on.png");
    addItem(soundItem, kSoundSwitch, &LoginLayer::onUnsoundButtonTouch);
}

void LoginScene::LoginLayer::fillFromRemembered() {
    accountField->setText(Settings::shared().getString(kAccountSetting));
    // Emptied before the load, so that the callback finds an empty field until the player types,
    // and an early answer is not wiped.
    passWordField->setText("");
    // The keyring may answer late, and must not replace what has been typed meanwhile.
    CredentialStore::shared().load(kPasswordSecret, bindWeak(this, [this](const std::string& password) {
                                       if (passWordField->getText().empty())
                                           passWordField->setText(password);
                                   }));
}

// Checks the password first, then the account, which must pass as a pure number. A refusal stores
// nothing and connects to nothing.
void LoginScene::LoginLayer::onLoginTouched(Object*) {
    const std::string& account = accountField->getText();
    const std::string& password = passWordField->getText();
    if (!ZQStringHelper::confirmAccountFormat(password.c_str()))
        return showAlert(ownerScene, "密码使用了非法字符！");
    if (!ZQStringHelper::confirmPureNumber(account.c_str()))
        return showAlert(ownerScene, "账号使用了非法字符！");

    // Stored before the outcome is known, so the next form is filled with these values even after
    // a failed sign-in.
    Settings::shared().setString(kAccountSetting, account);
    CredentialStore::shared().store(kPasswordSecret, password);
    Settings::shared().flush();
    // Replaces the type left by an earlier sign-in, from which the signed-in panel picks its
    // caption and photo.
    UserData::datashared()->setLoginType(UserData::OwnAccount);
    ownerScene->connectAndLogin(account, password);
}

// Starts a game without reading the fields. The context is given no stake, unlike that of the
// signed-in panel's quick start.
void LoginScene::LoginLayer::onSingleTouched(Object*) {
    auto* context = engine::create<RoomScene::Context>(RoomScene::SinglePlayer);
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kRoom, context);
}

// The same mute as the settings page's: stored, and shown there too.
void LoginScene::LoginLayer::onUnsoundButtonTouch(Object*) {
    // Visible means muted, so a hidden marker turns the mute on and a visible one turns it off.
    const bool muted = !soundOffMarker->isVisible();
    soundOffMarker->setVisible(muted);
    SoundControls::storeMute(muted);
    // Must follow storeMute, since it takes no argument and goes by what is stored.
    SoundControls::applyStoredSound();
}
