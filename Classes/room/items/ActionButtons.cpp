#include "room/items/ActionButtons.h"

#include "engine/scene/Director.h"
#include "framework/widgets/CustomUIHelper.h"

using namespace engine;

namespace ActionButtons {
namespace {

constexpr float BidScale = 0.7F;
constexpr float PlayScale = 0.8F;

Menu* menuAt(Point position) {
    auto* menu = create<Menu>();
    menu->setPosition(position);
    return menu;
}

MenuItem* addButton(Menu& menu, const char* picture, Point at, float scale, int tag, const Handler& handler) {
    MenuItem* button = CustomUIHelper::maskedMenuItemSprite(picture, at);
    button->setHandler(handler);
    return menu.addChild(button, {.anchor = anchor::Center, .scale = scale, .tag = tag});
}

} // namespace

Menu* bidMenu() {
    return menuAt({0, -20});
}

MenuItem* addBidButton(Menu& menu, const char* picture, float offset, int tag, const Handler& handler) {
    return addButton(menu, picture, windowSize().at(0.5F, 0.4F) + Point(offset, 0), BidScale, tag, handler);
}

Menu* playMenu(int playTag, int passTag, const Handler& onPlayOrPass, const Handler& onPrompt) {
    Menu* menu = menuAt({0, 0});
    const Size window = windowSize();
    addButton(*menu, "room_btn_hand.png", window.at(0.5F, 0.35F), PlayScale, playTag, onPlayOrPass);
    addButton(*menu, "room_btn_nothand.png", window.at(0.31F, 0.35F), PlayScale, passTag, onPlayOrPass);
    addButton(*menu, "room_btn_prompt.png", window.at(0.69F, 0.35F), PlayScale, Node::noTag, onPrompt);
    return menu;
}

} // namespace ActionButtons
