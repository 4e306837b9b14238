/*
 * Sets up the table's background, toolbar, stake labels and seat displays, and hands touches on to
 * the scene and its online logic. The constructor builds whatever does not depend on the kind of
 * game. The action buttons wait for onEnterStage, because they need `scene`, which is null until
 * it is assigned from outside. The button groups sit in a multiplex layer, which
 * switchBaseLayerButton switches by index.
 */
#include "room/layers/BaseLayer.h"

#include "common/RoomCardSound.h"
#include "engine/scene/Director.h"
#include "framework/ZQNodeHelper.h"
#include "framework/widgets/CustomUIHelper.h"
#include "room/chat/RoomChat.h"
#include "room/chat/msgLayer.h"
#include "room/items/ActionButtons.h"
#include "room/items/RoomPlayerHUD.h"
#include "room/online/ThreeRoomLogic.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// As fractions of the window. The fourth seat is for a four-player table.
constexpr float kUpperSeatsY = 310.0f / 480;
constexpr float kLowerSeatsY = 0.22f; // the card count just clears the hand
constexpr std::array<Point, 4> kSeatPlaces{
    {{0.03f, kLowerSeatsY}, {0.85f, kUpperSeatsY}, {0.03f, kUpperSeatsY}, {0.03f, kLowerSeatsY}}};

constexpr float kStakeY = 400;
constexpr float kCaptionSize = 20;
constexpr float kValueSize = 22;
constexpr float kRoomLeftOfValue = 13;
constexpr int kChatPanelZ = 999;

// A short number is centred on its place; a longer one grows to the right, away from its caption.
void showValue(Label& label, int value) {
    // The text is set first because the anchor depends on its width. At width 20, 13 / 20 is over
    // 0.5 and the number is centred; at width 52 the anchor is 0.25, which puts the left edge 13
    // units left of the place. Every longer number keeps that left edge.
    label.setText(std::to_string(value));
    label.setAnchor({std::min(0.5f, kRoomLeftOfValue / label.contentSize().width), 0.5f});
}

} // namespace

RoomScene::BaseLayer::BaseLayer() {
    initNodes();
}

// Defined here, where RoomPlayerHUD is a complete type, as destroying the layer releases its
// references to the displays.
RoomScene::BaseLayer::~BaseLayer() = default;

RoomScene::BaseLayer* RoomScene::BaseLayer::create() {
    return engine::create<BaseLayer>();
}

// The seat also indexes kSeatPlaces, so a value outside 0 to 3 makes at() throw. Only OwnSeat gets
// the local layout, with its tags on the right.
RoomPlayerHUD* RoomScene::BaseLayer::createSeatDisplay(int seat) {
    auto* display = engine::create<RoomPlayerHUD>(seat == OwnSeat);
    const Point place = kSeatPlaces.at(seat);
    display->setPosition(windowSize().at(place.x, place.y));
    display->setRemainCards(0);
    return display;
}

void RoomScene::BaseLayer::initNodes() {
    ZQNodeHelper::scaleNodeToSize(add<Sprite>({.anchor = anchor::kBottomLeft}, "room_bg2.jpg"), windowSize());

    // The displays are held by `players` alone at this point and are not children of the layer.
    for (int seat = 0; Ref<RoomPlayerHUD> & player : players)
        player = createSeatDisplay(seat++);

    toolBar = add<RoomToolBar>({.at = windowSize().at(0.5f, 1), .anchor = anchor::kTop});
    toolBar->setDelegate(this);

    add<Label>({.at = {280, kStakeY}}, "底数:", kCaptionSize);
    baseLabel = add<Label>({.at = {320, kStakeY}}, "0", kValueSize);
    add<Label>({.at = {463, kStakeY}}, "当前倍率:x", kCaptionSize);
    multiplierLabel = add<Label>({.at = {530, kStakeY}}, "0", kValueSize);
}

void RoomScene::BaseLayer::onEnterStage() {
    Layer::onEnterStage();
    createButtonLayer();
    RoomCardSound::GetCardSound()->startBackgroundMusic();
}

void RoomScene::BaseLayer::createButtonLayer() {
    // The layer can enter the stage more than once, and the second check keeps the existing groups
    // and their state. In a single-player game buttonGroups, readyToggle and passItem all stay
    // null, which is why the methods that use them test for it.
    if (scene->logicKind == SinglePlayer || buttonGroups)
        return;
    // In the order of BaseLayerButtonIdx.
    const std::vector<Node*> groups{
        createReadyMenu(), createBidMenu("room_btn_call.png", "room_btn_notcall.png"), createPlayMenu(),
        engine::create<Layer>(), createBidMenu("room_grab.png", "room_btn_notgrab.png")};
    // switchBaseLayerButton casts the enum straight to an index into this list, so a new group
    // needs the same place in both.
    buttonGroups = add<LayerMultiplex>({}, groups);
    switchBaseLayerButton(BaseLayerButtonIdx::None);
}

Menu* RoomScene::BaseLayer::createReadyMenu() {
    const auto look = [](const char* picture) { return engine::create<ImageMenuItem>(picture, picture); };
    // Index 0 is the visible button and index 1 the blank picture that a touch switches to;
    // resetReadButtonIdx goes back to 0.
    readyToggle = engine::create<ToggleMenuItem>(
        std::vector<MenuItem*>{look("table_ready_button_bg.png"), look("Null.png")},
        bindWeak(this, &BaseLayer::onReadButtonTouch));
    readyToggle->setScale(0.7f);
    auto* menu = engine::create<Menu>(readyToggle);
    menu->setPosition(windowSize().at(0.5f, 0.4f));
    return menu;
}

Menu* RoomScene::BaseLayer::createBidMenu(const char* yesPicture, const char* noPicture) {
    // In a window 800 wide this is 110, which puts the two buttons 110 to either side of the
    // middle.
    const float offset = 0.1f * windowSize().width + 30;
    const MenuItem::Handler handler = bindWeak(this, &BaseLayer::onPointTouch);
    Menu* menu = ActionButtons::bidMenu();
    // Both bid menus use the same tags and handler, so the tag tells yes from no but not a call
    // from a grab.
    ActionButtons::addBidButton(*menu, yesPicture, offset, YesTag, handler);
    ActionButtons::addBidButton(*menu, noPicture, -offset, NoTag, handler);
    return menu;
}

Menu* RoomScene::BaseLayer::createPlayMenu() {
    Menu* menu = ActionButtons::playMenu(PlayTag, PassTag, bindWeak(this, &BaseLayer::onHandOrNotHandTouch),
                                         bindWeak(this, &BaseLayer::onPromptTouch));
    // Kept so that setNotHandIsEnabled can reach the pass button; the menu is found by tag, so
    // PassTag must differ from PlayTag.
    passItem = static_cast<MenuItem*>(menu->childByTag(PassTag));
    return menu;
}

void RoomScene::BaseLayer::showBaseCoins(int coins) {
    showValue(*baseLabel, coins);
}

void RoomScene::BaseLayer::changeBasicDouble(int multiplier) {
    showValue(*multiplierLabel, multiplier);
}

// Has no effect before the online table's buttons exist.
void RoomScene::BaseLayer::switchBaseLayerButton(BaseLayerButtonIdx group) {
    if (buttonGroups)
        buttonGroups->switchTo(static_cast<std::size_t>(group));
}

void RoomScene::BaseLayer::resetReadButtonIdx() {
    if (!readyToggle)
        return;
    readyToggle->setSelectedIndex(0);
    readyToggle->setEnabled(true);
}

void RoomScene::BaseLayer::setNotHandIsEnabled(bool enabled) {
    if (passItem)
        passItem->setEnabled(enabled);
}

int RoomScene::BaseLayer::getWhoIsLandlord() {
    // The remainder runs from 0 to kSeatCount - 1, and adding 1 gives seats 1 to kSeatCount.
    return 1 + static_cast<int>(lrand48() % kSeatCount);
}

void RoomScene::BaseLayer::onReadButtonTouch(MenuItem* sender) {
    // The blank picture must not take a second touch, which would bring the button back.
    readyToggle->setEnabled(false);
    scene->threeRoomLogic->isSeatButtonTouch(sender);
}

void RoomScene::BaseLayer::onPointTouch(MenuItem* sender) {
    // The bid, play and ready handlers use threeRoomLogic unchecked. They belong to buttons that
    // are created only when the game is not single-player.
    scene->threeRoomLogic->RobLandlord(sender);
}

void RoomScene::BaseLayer::onHandOrNotHandTouch(MenuItem* sender) {
    scene->threeRoomLogic->setHandCardButton(sender);
}

void RoomScene::BaseLayer::onPromptTouch() {
    scene->threeRoomLogic->onPromptTouchInLogic();
}

void RoomScene::BaseLayer::onAIHostTouched(Object*) {
    // This button also exists at the single-player table, so the kind of game is tested before
    // threeRoomLogic is used. Online, each touch switches trusteeship to the opposite state.
    if (scene->logicKind == SinglePlayer)
        CustomUIHelper::defaultDialog("单机游戏不能开启托管！")->presentOnNode(scene);
    else if (scene->threeRoomLogic->isTrusteeshipCard())
        scene->threeRoomLogic->unTursteeshipCard();
    else
        scene->threeRoomLogic->addTursteeshipCard();
}

void RoomScene::BaseLayer::onChatTouched(Object*) {
    RoomChat* panel = RoomChat::create();
    // The panel gets a pointer to this layer's list, not a copy, and is added to the scene, so the
    // layer has to outlive the panel's use of it.
    panel->history = &chatHistory;
    panel->setDelegate(scene->messageLayer);
    scene->addChild(panel, {.at = windowSize().at(0.2f, 0.1f), .z = kChatPanelZ});
}

void RoomScene::BaseLayer::onExitTouched(Object*) {
    scene->onBackKey();
}
