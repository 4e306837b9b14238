/*
 * Shows one player's details at a time on a card with a tab for each seat. The seat number ties
 * everything together: it is the tab's tag, the index of the labels and the position of the layer
 * in the multiplex. Setters can fill any seat's labels, whichever tab is selected. The scene shows
 * or hides the whole card through a second multiplex, and each entry on the stage blocks touches
 * beneath and reloads the data.
 */
#include "room/layers/UserInfomationInGameLayer.h"

#include "engine/scene/Director.h"
#include "framework/ZQTouchBlocker.h"
#include "framework/widgets/FittedText.h"

using namespace engine;

namespace {

// The layout, on a card of this size.
constexpr Size kCardSize{465, 464};
// Also the step from one tab to the next: the tab of seat 2 starts at x = 12 + 2 * 142 = 296.
constexpr float kTabWidth = 142;
constexpr Point kFirstTabAt{12, 228};
constexpr Point kFirstNameAt{37, 254};
constexpr Point kGoldAt{238, 195};
constexpr Point kSexAt{300, 138};
constexpr Point kLevelAt{300, 100};
constexpr Point kPhotoAt{99, 118};

constexpr float kNameSize = 22;
constexpr float kNameWidth = 108;
constexpr float kValueSize = 30;
// Each value may run from its own left edge up to here, which leaves 190 units for the gold and
// 128 for the level.
constexpr float kValuesRightEdge = 428;
constexpr Color kGoldColor{255, 127, 0};

constexpr std::string_view kTabHighlight = "userinfo_choose.png";

// The layers of the scene's player-card multiplex.
enum : std::size_t { CardShown, CardHidden };

} // namespace

RoomScene::UserInfomationInGameLayer::UserInfomationInGameLayer(RoomScene* table) : scene(table) {
    initNode();
}

RoomScene::UserInfomationInGameLayer::~UserInfomationInGameLayer() = default;

void RoomScene::UserInfomationInGameLayer::initNode() {
    background = add<Sprite>({.at = windowSize().at(0.5f, 0.6f)}, "room_uinfo_bg.png");
    // Needed by onCard, so it must be set before the first tab or label is placed.
    backgroundSize = background->contentSize();

    auto* tabMenu = background->add<Menu>({.at = {0, 0}});
    for (const int seat : kAllSeats) {
        const Point shift{kTabWidth * static_cast<float>(seat), 0};
        tabItems[seat] = tabMenu->addChild(
            createTab(seat), {.at = onCard(kFirstTabAt + shift), .anchor = anchor::kBottomLeft});
        // Names sit on the background and stay visible for every seat; the labels below belong to
        // a tab's layer and show only while that tab is selected.
        nameLabels[seat] = addLabel(background, kNameSize, kFirstNameAt + shift, colors::kWhite);

        tabLayers[seat] = create<Layer>();
        sexLabels[seat] = addLabel(tabLayers[seat], kValueSize, kSexAt, colors::kWhite);
        goldLabels[seat] = addLabel(tabLayers[seat], kValueSize, kGoldAt, kGoldColor);
        levelLabels[seat] = addLabel(tabLayers[seat], kValueSize, kLevelAt, colors::kYellow);
    }
    // Takes the layers in seat order, so that buttonEnabledContrl can switch by seat number.
    tabMultiplex =
        background->add<LayerMultiplex>({}, std::vector<Node*>(tabLayers.begin(), tabLayers.end()));

    touchBlocker = ZQTouchBlocker::create();
    touchBlocker->addTouchable(this);
    // The tabs have to be named along with the layer, so that they can still be pressed while the
    // blocker is active.
    touchBlocker->addTouchable(tabMenu);
}

// The selected tab is the disabled one, and only that one keeps its highlight.
MenuItem* RoomScene::UserInfomationInGameLayer::createTab(int seat) {
    auto* normal = create<Sprite>(kTabHighlight);
    // Makes an enabled tab invisible but leaves its size, so it can still be pressed. The other
    // two sprites are the pressed and the disabled look.
    normal->setOpacity(0);
    auto* tab = create<SpriteMenuItem>(normal, create<Sprite>(kTabHighlight), create<Sprite>(kTabHighlight),
                                       [this](MenuItem* sender) { onDataSelectTouch(sender); });
    tab->setTag(seat);
    return tab;
}

// Creates an empty label whose left edge is fixed at the given point, so longer text grows to the
// right.
Label* RoomScene::UserInfomationInGameLayer::addLabel(Node* parent, float size, Point at, Color color) const {
    return parent->add<Label>({.at = onCard(at), .anchor = anchor::kLeft, .color = color}, "", size);
}

// Turns layout units into a place on the real background, whatever its size: x = 238 of 465 is
// about 51% of its width, y = 195 of 464 about 42% of its height.
Point RoomScene::UserInfomationInGameLayer::onCard(Point point) const {
    return backgroundSize.at(point.x / kCardSize.width, point.y / kCardSize.height);
}

void RoomScene::UserInfomationInGameLayer::setUserName(std::string_view name, int seat) {
    setFittedText(*nameLabels.at(seat), name, kNameWidth);
}

void RoomScene::UserInfomationInGameLayer::setUserSex(std::string_view text, int seat) {
    setFittedText(*sexLabels.at(seat), text, kValuesRightEdge - kSexAt.x);
}

void RoomScene::UserInfomationInGameLayer::setUserGold(std::string_view text, int seat) {
    setFittedText(*goldLabels.at(seat), text, kValuesRightEdge - kGoldAt.x);
}

void RoomScene::UserInfomationInGameLayer::setUserLevel(std::string_view text, int seat) {
    setFittedText(*levelLabels.at(seat), text, kValuesRightEdge - kLevelAt.x);
}

void RoomScene::UserInfomationInGameLayer::deleteUserDataForIdx(int seat) {
    setUserSex("", seat);
    setUserName("", seat);
    setUserGold("", seat);
    setUserLevel("", seat);
}

void RoomScene::UserInfomationInGameLayer::setUserSex(bool male, int seat) {
    addLabel(tabLayers.at(seat), kValueSize, kSexAt, colors::kWhite)->setText(male ? "男" : "女");
}

void RoomScene::UserInfomationInGameLayer::setUserPhoto(bool, int seat) {
    tabLayers.at(seat)->add<Sprite>({.at = onCard(kPhotoAt), .scale = 0.5f, .z = 10},
                                    "room_photo_peasantmale2.png");
}

// Disabling the chosen tab gives it the highlight and keeps it from being pressed again. For seat
// 1, tab 1 is disabled, the others are enabled, and layer 1 is shown.
void RoomScene::UserInfomationInGameLayer::buttonEnabledContrl(int seat) {
    for (const int other : kAllSeats)
        tabItems[other]->setEnabled(other != seat);
    tabMultiplex->switchTo(static_cast<std::size_t>(seat));
}

void RoomScene::UserInfomationInGameLayer::onDataSelectTouch(MenuItem* sender) {
    buttonEnabledContrl(sender->tag());
}

// The switch takes the card on or off the stage, which starts or stops the blocker.
void RoomScene::UserInfomationInGameLayer::drawOrHideUserInfo(bool show) {
    scene->userInfoMultiplex->switchTo(show ? CardShown : CardHidden);
    // Kept in step with the multiplex, so the scene can tell whether the card is open.
    scene->userInfoShown = show;
}

bool RoomScene::UserInfomationInGameLayer::onTouchBegan(const Touch& touch) {
    // Remembered because closing depends on where the touch began as well as where it ended.
    touchStart = touch.location;
    return true;
}

void RoomScene::UserInfomationInGameLayer::onTouchEnded(const Touch& touch) {
    const Rect card = background->worldBox();
    // Both ends must lie outside the card. A drag that starts on the card and slips off, or the
    // reverse, leaves it open.
    if (!card.contains(touchStart) && !card.contains(touch.location))
        drawOrHideUserInfo(false);
}

void RoomScene::UserInfomationInGameLayer::onEnterStage() {
    Layer::onEnterStage();
    touchBlocker->startBlock();
    // Runs at every showing, so changes made while the card was hidden can be picked up.
    reloadUserData();
}

void RoomScene::UserInfomationInGameLayer::onLeaveStage() {
    touchBlocker->stopBlock();
    Layer::onLeaveStage();
}
