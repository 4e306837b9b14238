/*
 * Builds the menus for bidding and for playing a hand, with places given as fractions of the
 * window so that they follow its size. bidMenu starts out empty and is filled through
 * addBidButton, while playMenu comes complete with its three buttons.
 */
#include "room/items/ActionButtons.h"

#include "engine/scene/Director.h"
#include "framework/widgets/CustomUIHelper.h"

using namespace engine;

namespace ActionButtons {
namespace {

constexpr float kBidScale = 0.7f;
constexpr float kPlayScale = 0.8f;

Menu* menuAt(Point position) {
    auto* menu = create<Menu>();
    menu->setPosition(position);
    return menu;
}

MenuItem* addButton(Menu& menu, const char* picture, Point at, float scale, int tag, const Handler& handler) {
    MenuItem* button = CustomUIHelper::maskedMenuItemSprite(picture, at);
    button->setHandler(handler);
    return menu.addChild(button, {.anchor = anchor::kCenter, .scale = scale, .tag = tag});
}

} // namespace

Menu* bidMenu() {
    return menuAt({0, -20});
}

MenuItem* addBidButton(Menu& menu, const char* picture, float offset, int tag, const Handler& handler) {
    // The offset is in points from the middle: in a window of 1000 by 500, an offset of 100 gives
    // (600, 200) within the menu, which bidMenu itself places 20 lower.
    return addButton(menu, picture, windowSize().at(0.5f, 0.4f) + Point(offset, 0), kBidScale, tag, handler);
}

Menu* playMenu(int playTag, int passTag, const Handler& onPlayOrPass, const Handler& onPrompt) {
    Menu* menu = menuAt({0, 0});
    const Size window = windowSize();
    // Play and pass share a handler, which can tell them apart by tag. The prompt has a handler of
    // its own and so needs no tag.
    addButton(*menu, "room_btn_hand.png", window.at(0.5f, 0.35f), kPlayScale, playTag, onPlayOrPass);
    addButton(*menu, "room_btn_nothand.png", window.at(0.31f, 0.35f), kPlayScale, passTag, onPlayOrPass);
    addButton(*menu, "room_btn_prompt.png", window.at(0.69f, 0.35f), kPlayScale, Node::kNoTag, onPrompt);
    return menu;
}

} // namespace ActionButtons
