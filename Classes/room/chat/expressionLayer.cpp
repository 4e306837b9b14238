/*
 * Shows one set of expressions as rows of buttons. changerdata fills `names` with the chosen set,
 * and changetabView then builds a new table, whose cells take their five names from that list. A
 * click goes from the button to its cell, then to the page, which drops it if the table was
 * dragged, and last to the panel with the expression's frame count. The category menu and each
 * cell's buttons are registered with the panel's touch blocker only while they are on the stage.
 */
#include "room/chat/expressionLayer.h"

#include "framework/ZQTouchBlocker.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr std::size_t kExpressionsPerRow = 5;
constexpr float kButtonSpacing = 80;
constexpr float kButtonScale = 0.7f;

// By an expression's position in its set.
constexpr auto kFrameCounts = std::to_array<unsigned>({2, 8, 10, 2, 2, 11, 13, 9, 3, 4, 12, 4, 4, 14, 5});

struct ExpressionSet {
    const char* prefix;
    int size;
};

ExpressionSet describe(chatType set) {
    switch (set) {
    case chatType::HappyBaby: return {"happybaby", 15};
    case chatType::Farmer: return {"farmer", 20};
    default: return {"expression", 15};
    }
}

} // namespace

RoomChat::expressionLayer::expressionLayer(RoomChat* panel) : Page(panel) {
    // The names must be there before the table is built, since it takes its row count and cells
    // from them.
    changerdata(chatType::Expression);
    changetabView();
    addCategoryButtons();
}

// The game has pictures for one set only, so the buttons that choose a set are hidden and disabled.
void RoomChat::expressionLayer::addCategoryButtons() {
    categoryMenu = add<Menu>({.at = {22.5f, 300}});
    for (const chatType set : {chatType::Expression, chatType::Farmer, chatType::HappyBaby}) {
        auto* button = categoryMenu->add<ImageMenuItem>(
            {.anchor = anchor::kBottomLeft, .tag = static_cast<int>(set), .visible = false},
            "button_null.png", "button_null.png", [this](MenuItem* sender) { exBTNCallback(sender); });
        // The tag keeps the set's value, which exBTNCallback turns back into a chatType.
        button->setEnabled(false);
        categoryButtons.push_back(button);
    }
    // The first button's right edge serves as the step for all three, with the last one moved 4
    // back: an edge at 100 puts them at 0, 100 and 196.
    const float width = categoryButtons[0]->boundingBox().maxX();
    categoryButtons[1]->setX(width);
    categoryButtons[2]->setX(2 * width - 4);
}

void RoomChat::expressionLayer::exBTNCallback(MenuItem* sender) {
    for (MenuItem* button : categoryButtons)
        button->setEnabled(button != sender);
    changerdata(chatType(sender->tag()));
    changetabView();
}

void RoomChat::expressionLayer::changerdata(chatType set) {
    const auto [prefix, size] = describe(set);
    names.clear();
    for (int number = 1; number <= size; ++number) {
        // Numbers start at 1, so the set "expression" runs from "expression1" to "expression15".
        // Both states of a button use the same name.
        const std::string name = prefix + std::to_string(number);
        names.push_back({name, name});
    }
}

void RoomChat::expressionLayer::changetabView() {
    rebuildTable({40, 80});
}

unsigned RoomChat::expressionLayer::getfps(std::string_view name) const {
    const auto position =
        static_cast<std::size_t>(std::ranges::find(names, name, &exprestype::normal) - names.begin());
    // A position is one less than the expression's number: "expression3" is at position 2 and has
    // 10 frames. An unknown name gets the position names.size(), which the bound turns into 0, as
    // it does positions past the end of the frame counts.
    return position < std::min(names.size(), kFrameCounts.size()) ? kFrameCounts[position] : 0;
}

// A button that scrolls stays under the finger, and so takes the end of a drag for a click.
void RoomChat::expressionLayer::onExpressionClicked(const std::string& name) {
    if (!tableView->wasDragged())
        owner->chooseExpression(name, getfps(name));
}

std::size_t RoomChat::expressionLayer::cellCount(TableView*) {
    // Only full rows count: 15 names make 3 rows and 20 make 4. This also keeps the span taken in
    // cellAt inside the list, so a set's size should be a multiple of five.
    return names.size() / kExpressionsPerRow;
}

TableCell* RoomChat::expressionLayer::cellAt(TableView*, std::size_t row) {
    return engine::create<expressioncell>(
        owner, this, std::span(names).subspan(row * kExpressionsPerRow, kExpressionsPerRow));
}

void RoomChat::expressionLayer::onEnterStage() {
    Page::onEnterStage();
    owner->touchBlocker->addTouchable(categoryMenu);
}

void RoomChat::expressionLayer::onLeaveStage() {
    owner->touchBlocker->removeTouchable(categoryMenu);
    Page::onLeaveStage();
}

RoomChat::expressioncell::expressioncell(RoomChat* panel, expressionLayer* parentPage,
                                         std::span<const exprestype> row)
    : owner(panel), page(parentPage) {
    float x = 0;
    // The span looks into the page's `names`, which changerdata rewrites, so it is read here and
    // not kept.
    for (const auto& [normal, pressed] : row) {
        if (SpriteButton* button = SpriteButton::create(normal, pressed)) {
            button->setValue(normal);
            button->setDelegate(this);
            buttons.push_back(
                addChild(button, {.at = {x, 0}, .anchor = anchor::kTopLeft, .scale = kButtonScale}));
        }
        // The place is used up even if no button could be made, so the others keep their columns.
        x += kButtonSpacing;
    }
}

void RoomChat::expressioncell::onBtnClick(Object* sender) {
    // The cast holds because the cell makes itself the delegate of SpriteButtons only. Their value
    // is the expression's name, set in the constructor.
    page->onExpressionClicked(static_cast<SpriteButton*>(sender)->getValue());
}

void RoomChat::expressioncell::onEnterStage() {
    TableCell::onEnterStage();
    for (SpriteButton* button : buttons)
        owner->touchBlocker->addTouchable(button);
}

void RoomChat::expressioncell::onLeaveStage() {
    for (SpriteButton* button : buttons)
        owner->touchBlocker->removeTouchable(button);
    TableCell::onLeaveStage();
}
