/*
 * Runs the form of the player's page: the name field, the two radios and the save button. Both
 * radios and the first display go through choose, which keeps isMale, the photo and the radio
 * marks in step. Saving reads isMale and the field, updates the shared record, sends a request and
 * pops the page. The constructor makes no choice itself, because choose writes to the owner's
 * photo, which is created only after this layer.
 */
#include "common/LevelTitles.h"
#include "common/UserData.h"
#include "framework/ZQNodeHelper.h"
#include "framework/ZQSceneManager.h"
#include "framework/widgets/CustomUIHelper.h"
#include "lobby/account/LoginScene.h"
#include "lobby/pages/PlayerInfoLayers.h"
#include "lobby/shared/Photos.h"
#include "lobby/shared/TextFields.h"
#include "lobby/shared/WidePage.h"
#include "server/MsgTypeNumbers.h"
#include "server/ZQProtoCall.h"

using namespace engine;

namespace {

constexpr Size kFrameSize{710, 710};
constexpr Size kPhotoSize{680, 680};
constexpr float kCaptionX = 940;
constexpr float kCaptionSize = 64;
constexpr float kNameY = -400;
constexpr float kRadioY = -580;
constexpr unsigned kLongestName = 12;

constexpr float kSaveTimeout = 10;
// Scores up to here have a title of their own on this page.
constexpr unsigned kLastNoviceScore = 10;

} // namespace

PlayerInfoScene::InfoLayer::InfoLayer(PlayerInfoScene* owner) : ownerScene(owner) {
    setPosition(0, WidePage::kDesignSize.height);
    ZQNodeHelper::scaleNodeToSize(add<Sprite>({.at = {390, -585}}, "playerinfo_photo.png"), kFrameSize);

    add<Sprite>({.at = {1330, -585}}, "playerinfo_form_bg.png");
    add<Label>({.at = {kCaptionX, kNameY}}, "昵称", kCaptionSize);
    addNameField();

    add<Label>({.at = {kCaptionX, kRadioY}}, "头像", kCaptionSize);
    auto* menu = add<Menu>({.at = {0, 0}});
    maleRadio = addRadio(menu, 1120, "男", [this] { onMaleRadioTouched(); });
    femaleRadio = addRadio(menu, 1440, "女", [this] { onFemaleRadioTouched(); });

    menu->addChild(CustomUIHelper::maskedTextMenuItemSprite("common_greenbtn.png", "保存", 48),
                   {.at = {1330, -790}, .anchor = anchor::kCenter, .scale = 1.3f})
        ->setHandler([this] { onCompleteTouched(); });
}

void PlayerInfoScene::InfoLayer::addNameField() {
    nameField = addChild(textField("请输入昵称", 50, "textfield_register_bg.png", {24, 0, 652, 85}),
                         {.at = {1420, kNameY}});
    nameField->setHorizonAlignment(HorizontalAlignment::Left);
    nameField->setCharLimit(kLongestName);
    nameField->setText(UserData::datashared()->getInformation()->uname());
}

// The box uses the same picture for both of its images, and the mark is a sprite of its own above
// it. Choosing therefore only shows or hides marks. The caption belongs to the layer and stands
// 110 units to the right of the box.
Node* PlayerInfoScene::InfoLayer::addRadio(Menu* menu, float x, std::string_view caption,
                                           MenuItem::Handler handler) {
    auto* box = menu->add<ImageMenuItem>({.at = {x, kRadioY}, .scale = 1.2f}, "set_chose_n.png",
                                         "set_chose_n.png", std::move(handler));
    add<Label>({.at = {x + 110, kRadioY}}, caption, kCaptionSize);
    return box->add<Sprite>({.at = ZQNodeHelper::nodeCenter(box), .z = 1}, "set_chose_y.png");
}

void PlayerInfoScene::InfoLayer::showOwnSex() {
    // Any value other than "女", an empty one included, counts as male, so the page opens with
    // exactly one radio marked.
    choose(UserData::datashared()->getInformation()->bsex() != "女");
}

void PlayerInfoScene::InfoLayer::choose(bool male) {
    std::string photoFile;
    changePlayerSex(male, photoFile);
    ownerScene->photo->setPicture(photoFile);
    // Fitted again after each change of picture, because a scale that fits one picture need not
    // fit another of a different size.
    ZQNodeHelper::scaleNodeToSize(ownerScene->photo, kPhotoSize);
    maleRadio->setVisible(male);
    femaleRadio->setVisible(!male);
}

// Gives back the photo's file through the parameter and notes the choice for onCompleteTouched.
// Nothing reaches the server or the shared record until the player saves.
void PlayerInfoScene::InfoLayer::changePlayerSex(bool male, std::string& photoFile) {
    photoFile = defaultPhoto(male);
    isMale = male;
}

void PlayerInfoScene::InfoLayer::onCompleteTouched() {
    UerInformation record;
    // In this request the seat's field carries the sign-in id.
    record.set_iseat(static_cast<std::uint32_t>(LoginScene::Getbid()));
    record.set_uname(nameField->getText());
    // The request is a fresh record, so the bean count has to be copied into it from the player's
    // own.
    record.set_ibean(UserData::datashared()->getInformation()->ibean());
    record.set_bsex(isMale ? "男" : "女");
    // Shown at once, here and in the hall; the server's next record replaces the name with the one that it
    // stored. A blank name is one that it keeps no more than this does.
    UerInformation* own = UserData::datashared()->getInformation();
    // For "" or a name of spaces the search finds nothing and the shared name stays, though the
    // request still carries the text as typed. A name such as " Ann" is taken with its leading
    // space.
    if (record.uname().find_first_not_of(' ') != std::string::npos)
        own->set_uname(record.uname());
    own->set_bsex(record.bsex());
    ZQProtoCallWithRpy::call(kSaveTimeout, record, MsgType::UerInformationAlias, {});
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

// The limit is inclusive: a score of 10 still gets this page's own title, and 11 is the first to
// go to levelTitle.
void PlayerInfoScene::InfoLayer::levelName(unsigned score) {
    levelText = score <= kLastNoviceScore ? "入门小弟" : levelTitle(score);
}
