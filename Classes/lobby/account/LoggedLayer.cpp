/*
 * Builds the panel once and fills it on each entry to the stage from the stored user record, so a
 * change made elsewhere shows on the next entry. The buttons push another scene, ask the server or
 * put a popup on the owner scene. Signing out changes no view here: it clears the signed-in flag,
 * which the scene's background layer polls. ownerScene must be set before the help and reward
 * buttons are used.
 */
#include "lobby/account/LoggedLayer.h"

#include "common/UserData.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Menu.h"
#include "framework/ZQNodeHelper.h"
#include "framework/ZQSceneManager.h"
#include "framework/widgets/FittedText.h"
#include "lobby/account/DailyReward.h"
#include "lobby/account/LoginHelpLayer.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/Photos.h"
#include "room/Requests.h"
#include "room/RoomScene.h"
#include "server/ZQProtoCall.h"
#include "server/ZQServerProxy.h"

using namespace engine;

namespace {

constexpr float kFontSize = 35;
constexpr float kValueWidth = 225;
constexpr float kButtonScale = 0.9f;
constexpr Size kPhotoSize{150, 150};
constexpr int kQuickStartStake = 20;

struct LoginTypeLook {
    const char* text;
    // Null for the player's own photo.
    const char* photo = nullptr;
};

LoginTypeLook lookOf(unsigned loginType) {
    switch (loginType) {
    case UserData::QQ: return {"QQ登陆", "qq_log.png"};
    case UserData::SinaWeibo: return {"微博登陆", "weibo_log.png"};
    case UserData::RenRen: return {"人人登陆", "renren_log.png"};
    case UserData::Guest: return {"游客登录"};
    default: return {"游客登陆"}; // The guest sign-in at start leaves the type at OwnAccount.
    }
}

// The bag, widened to take in its caption.
MenuItem* rewardButton() {
    auto* button = create<ImageMenuItem>("common_bag.png", "common_bag_flash.png");
    const Size bag = button->contentSize();
    const auto* caption = button->add<Sprite>({.at = {bag.width, bag.height / 2}, .anchor = anchor::kLeft},
                                              "login_reward_caption.png");
    // Without this the caption would lie outside the item's own size. A bag 80 wide with a caption
    // 120 wide gives 200.
    button->setContentSize({caption->boundingBox().maxX(), bag.height});
    return button;
}

} // namespace

LoginScene::LoggedLayer::LoggedLayer() {
    setPosition(100, 400);
    // Half of 1200 by 610 is 600 by 305, so from its top at 40 the panel reaches down to -265; the
    // labels lie on it and the row of buttons at -300 below it.
    add<NineSliceSprite>({.at = {0, 40}, .anchor = anchor::kTopLeft, .scale = 0.5f}, "login_info_bg.png")
        ->setPreferredSize({1200, 610});
    addLabels();
    addMenu();
}

void LoginScene::LoggedLayer::addLabels() {
    // Hung by the top left corner, so a text set later grows to the right and down from the same
    // place.
    const auto addLabel = [this](std::string_view text, Point topLeft) {
        auto* label = add<Label>({.at = topLeft, .anchor = anchor::kTopLeft}, text, kFontSize);
        label->setHorizontalAlignment(HorizontalAlignment::Left);
        return label;
    };
    addLabel("昵称:", {252, -99});
    nameLabel = addLabel("", {350, -99});
    addLabel("资产:", {252, -145});
    coinsLabel = addLabel("", {350, -145});
    loginTypeLabel = addLabel("", {252, -192});
    loginTypeLabel->setColor({115, 150, 68});
}

void LoginScene::LoggedLayer::addMenu() {
    using Handler = void (LoggedLayer::*)(Object*);
    auto* menu = add<Menu>({.at = {0, 0}});
    const auto addButton = [&](std::string_view file, Point topLeft, Handler handler) {
        menu->addChild(CustomUIHelper::maskedMenuItemSprite(file, topLeft), {.scale = kButtonScale})
            ->setHandler(std::bind_front(handler, this));
    };

    addButton("login_logout_btn.png", {410, 2}, &LoggedLayer::onLogoutTouched);
    // It has no picture until onEnterStage gives it one.
    photoItem = menu->add<SpriteMenuItem>({.at = {156, -156}});
    photoItem->setHandler(std::bind_front(&LoggedLayer::onPhotoTouched, this));
    addButton("login_gamebegin_btn.png", {115, -300}, &LoggedLayer::onStartGameTouched);
    addButton("login_gamehall_btn.png", {281, -300}, &LoggedLayer::onGameHallTouched);
    addButton("login_help_btn.png", {447, -300}, &LoggedLayer::onHelpTouched);
    menu->addChild(rewardButton(), {.at = {70, 22}, .anchor = anchor::kTopLeft, .scale = 0.5f})
        ->setHandler(std::bind_front(&LoggedLayer::onPurseTouched, this));
}

void LoginScene::LoggedLayer::onEnterStage() {
    Layer::onEnterStage();
    UserData* user = UserData::datashared();
    setFittedText(*nameLabel, user->getInformation()->uname(), kValueWidth);
    showCoins();

    const LoginTypeLook look = lookOf(user->getLoginType());
    loginTypeLabel->setText(look.text);

    // Filled by either branch below. Any stored sex but 女, an empty one too, gives the male photo.
    std::string photoFile;
    if (look.photo)
        photoFile = look.photo;
    else
        changePlayerSex(user->getInformation()->bsex() != "女", photoFile);
    auto* photo = engine::create<Sprite>(photoFile);
    photoItem->setSelectedImage(CustomUIHelper::selectedSprite(photo));
    photoItem->setNormalImage(photo);
    // Comes after the pictures are set, since they differ from one sign-in type to another and the
    // item should end up the same size.
    ZQNodeHelper::scaleNodeToSize(photoItem, kPhotoSize);
}

// Reads the stored record, so whoever changes the balance must store it before calling this.
void LoginScene::LoggedLayer::showCoins() {
    setFittedText(*coinsLabel, std::to_string(UserData::datashared()->getInformation()->ibean()),
                  kValueWidth);
}

void LoginScene::LoggedLayer::changePlayerSex(bool male, std::string& photoFile) {
    photoFile = defaultPhoto(male);
}

void LoginScene::LoggedLayer::onLogoutTouched(Object*) {
    if (!ZQServerProxy::shared()->isConnected())
        return;
    // The callback ignores the error, so a failed request still ends the session on this side. It
    // captures nothing of the panel, which may be gone by then.
    ZQProtoCall::call(signedRequest<CLogout>(), [](const ZQNetError*) {
        ZQServerProxy::shared()->disconnect();
        UserData::datashared()->SetLoged(false);
    });
}

void LoginScene::LoggedLayer::onStartGameTouched(Object*) {
    auto* context = engine::create<RoomScene::Context>(RoomScene::Online, kQuickStartStake);
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kRoom, context);
}

void LoginScene::LoggedLayer::onGameHallTouched(Object*) {
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kLoading,
                                                          engine::create<String>(SceneNames::kHall));
}

// Builds a new popup on each touch, because the content is made in the constructor and an emptied
// popup is not filled again.
void LoginScene::LoggedLayer::onHelpTouched(Object*) {
    // The last popup is still there, emptied.
    ownerScene->removeChild(ownerScene->helpLayer);
    ownerScene->helpLayer =
        ownerScene->addChild(HelpLayer::create(), {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    ownerScene->helpLayer->ownerScene = ownerScene;
}

void LoginScene::LoggedLayer::onPurseTouched(Object*) {
    // showCoins runs after the reward has been added to the record, so the label changes without a
    // new entry to the stage.
    requestDailyReward(ownerScene, showAlert, bindWeak(this, &LoggedLayer::showCoins));
}
