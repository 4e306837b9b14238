/*
 * Draws one seat's state from sprites and labels that are mostly created up front and then shown,
 * hidden or given new pictures. The setters act directly on these nodes, and some getters read the
 * state back from a node's visibility. Status tags all pass through replaceTag, which hides the
 * current one before it shows the next. Photos all pass through replacePhoto, which builds a new
 * button each time, so a handler has to be set after the photo.
 */
#include "room/items/RoomPlayerHUD.h"

#include "engine/core/String.h"
#include "engine/ui/Menu.h"
#include "framework/ZQLog.h"
#include "framework/ZQNodeHelper.h"
#include "framework/widgets/CustomUIHelper.h"
#include "framework/widgets/FittedText.h"
#include "room/items/RoomCardView.h"

using namespace engine;

namespace {

constexpr Color kAliasColor{0, 97, 255};
constexpr Point kAliasPosition{90, 247};
constexpr float kAliasWidth = 172;
constexpr float kGoldWidth = 150;
constexpr unsigned kHighestCount = 99;
constexpr int kPhotoMenuTag = 255;
// In the display's own units, before its scale of 0.5. With a width of 153, x = 192 lies beyond
// the right edge and x = -37 beyond the left.
constexpr Point kLocalTagPosition{192, 106};
constexpr Point kOtherTagPosition{-37, 106};

std::string digitPicture(unsigned digit) {
    return format("room_hud_rem%u.png", digit);
}

} // namespace

RoomPlayerHUD::RoomPlayerHUD(bool localLayout) : localLayout(localLayout) {
    initNodes();
    setContentSize({153, 283});
    setScale(0.5f);
}

void RoomPlayerHUD::initNodes() {
    namePlate = add<Sprite>({.at = {90, 266}, .visible = false}, "room_hud_nameplate.png");
    aliasLabel = add<Label>({.at = kAliasPosition, .anchor = anchor::kBottom, .color = kAliasColor}, "", 33);
    photoHolder = add<Sprite>({.at = {0, 70}, .anchor = anchor::kBottomLeft});

    cardBack = add<Sprite>({.at = {53, 18}, .visible = false}, cardSheetFrame("room_cardback.png"));
    ZQNodeHelper::scaleNodeToSize(cardBack, {30, 45});
    unitsDigit = add<Sprite>({.at = {110, 0}, .anchor = anchor::kBottomLeft});
    tensDigit = add<Sprite>({.at = {80, 0}, .anchor = anchor::kBottomLeft});

    landlordMark = add<Sprite>({.at = {0, 145}, .anchor = anchor::kBottomLeft, .visible = false},
                               "room_hud_landlord.png");

    const auto addTag = [this](const char* picture) { return add<Sprite>({.visible = false}, picture); };
    noCallTag = addTag("room_hud_calln.png");
    callTag = addTag("room_hud_cally.png");
    noGrabTag = addTag("room_hud_grabn.png");
    grabTag = addTag("room_hud_graby.png");
    passTag = addTag("room_hud_nothand.png");

    goldIcon = add<Sprite>({.at = {53, 65}, .scale = 0.6f}, "gold_coin.png");
    goldLabel =
        add<Label>({.at = {85, 65}, .anchor = anchor::kLeft, .color = colors::kYellow}, "test1010", 40);
}

void RoomPlayerHUD::setAlias(std::string_view alias) {
    setFittedText(*aliasLabel, alias, kAliasWidth);
    // A name that was made smaller stays in the middle of its plate.
    aliasLabel->setY(kAliasPosition.y + aliasLabel->contentSize().height * (1 - aliasLabel->scaleY()) / 2);
    namePlate->setVisible(!alias.empty());
}

void RoomPlayerHUD::setRemainCards(unsigned count) {
    // There are two digit sprites, so the count must stay below 100. A count of 17 shows pictures
    // 1 and 7, a count of 5 shows 0 and 5.
    remainCards = count > kHighestCount ? 0 : count;
    cardBack->setVisible(true);
    unitsDigit->setPicture(digitPicture(remainCards % 10));
    tensDigit->setPicture(digitPicture(remainCards / 10));
}

void RoomPlayerHUD::setGold(int gold) {
    setGold(std::to_string(gold));
}

void RoomPlayerHUD::setGold(std::string_view text) {
    setFittedText(*goldLabel, text, kGoldWidth);
}

void RoomPlayerHUD::hideGold() {
    goldIcon->setVisible(false);
    goldLabel->setVisible(false);
}

void RoomPlayerHUD::setShowLandlordPhoto(bool, bool) {
    replacePhoto(create<Sprite>("room_photo_landlordmale2.png"));
}

void RoomPlayerHUD::setShowPeasantPhoto(bool, bool) {
    replacePhoto(create<Sprite>("room_photo_peasantmale2.png"));
}

void RoomPlayerHUD::setShowAIHostPhoto(bool, bool landlord) {
    replacePhoto(
        create<Sprite>(landlord ? "room_photo_aihost_landlord.png" : "room_photo_aihost_peasant.png"));
}

// Only a sprite given here is held for getPhoto; the built-in photos leave that reference as it
// was.
void RoomPlayerHUD::setPhoto(Sprite* sprite) {
    photo = sprite;
    replacePhoto(sprite);
}

void RoomPlayerHUD::replacePhoto(Sprite* sprite) {
    // The tag finds the previous photo's menu, so that photos do not pile up in the holder.
    photoHolder->removeChildByTag(kPhotoMenuTag);
    photoButton = CustomUIHelper::maskedMenuItemSprite(sprite, Point());
    photoButton->setAnchor(anchor::kCenter);
    photoHolder->add<Menu>({.at = {90, 90}, .z = -1, .tag = kPhotoMenuTag}, photoButton);
}

void RoomPlayerHUD::setPhotoTarget(MenuItem::Handler handler) {
    // Before the first photo there is no button, and the handler is dropped.
    if (ZQAssert(photoButton))
        photoButton->setHandler(std::move(handler));
}

// Accepts 1 to 3. Any other value leaves both the shown tag and callPoint as they were.
void RoomPlayerHUD::setCallPoint(unsigned point) {
    if (!ZQAssert(point >= 1 && point <= pointTags.size()))
        return;
    // A reference into the array, so that a tag created below is stored there and reused the next
    // time the same point is called.
    Sprite*& tag = pointTags[point - 1];
    if (!tag)
        tag = add<Sprite>({}, cardSheetFrame(format("room_hud_point%u.png", point)));
    callPoint = point;
    replaceTag(tag);
}

// The getters that read a tag's visibility, such as getIsCall, return false after this, while
// callPoint keeps its value.
void RoomPlayerHUD::hideAction() {
    if (currentTag)
        currentTag->setVisible(false);
}

void RoomPlayerHUD::replaceTag(Sprite* tag) {
    // Hiding comes first because the new tag may be the current one, which would otherwise end up
    // hidden.
    hideAction();
    currentTag = tag;
    // The side is chosen each time a tag is shown, so setLayout takes effect with the next tag and
    // does not move one already showing.
    tag->place({.at = localLayout ? kLocalTagPosition : kOtherTagPosition,
                .anchor = anchor::kBottomLeft,
                .visible = true});
}
