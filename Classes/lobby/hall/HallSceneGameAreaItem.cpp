/*
 * Makes the room buttons in two forms, one from a picture drawn for the room's level and one put
 * together from a background, a title and figures. Only the first form is given an index; the
 * second keeps 0. Both play the same flip when pressed, made of two action sequences that run side
 * by side.
 */
#include "lobby/hall/HallSceneGameAreaItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kHalfFlipSeconds = 0.25f;
constexpr float kFlipSkew = 10;

// A figure in a colour of its own, between a caption and a unit.
void addFigure(Node* board, float x, const char* caption, std::uint32_t figure, Color color,
               const char* unit) {
    const auto append = [&](std::string_view text, Color textColor) {
        auto* label =
            board->add<Label>({.at = {x, 31}, .anchor = anchor::kBottomLeft, .color = textColor}, text, 33);
        // x is shared by the three calls, so each text starts where the last one ended: a caption
        // 60 wide at 52 puts the figure at 112.
        x += label->contentSize().width;
    };
    append(caption, colors::kWhite);
    append(format("%u", figure), color);
    append(unit, colors::kWhite);
}

} // namespace

HallSceneGameAreaItem* HallSceneGameAreaItem::create2(std::uint32_t index, std::uint32_t enterCoins,
                                                      std::uint32_t baseCoins) {
    // Indexes start at 0 and the files at 1, so index 0 loads room_level1.png.
    const std::string file = format("room_level%u.png", index + 1);
    auto* item =
        engine::create<HallSceneGameAreaItem>(engine::create<Sprite>(file), engine::create<Sprite>(file));
    item->index = index;
    item->enterCoins = enterCoins;
    item->baseCoins = baseCoins;
    return item;
}

HallSceneGameAreaItem* HallSceneGameAreaItem::create(std::string_view title, std::uint32_t onlineCount,
                                                     std::uint32_t baseCoins) {
    auto* normal = engine::create<Sprite>("hall_area.png");
    normal->add<Label>({.at = {56, 112}, .anchor = anchor::kBottomLeft}, title, 45);
    addFigure(normal, 52, "在线", onlineCount, {8, 154, 238}, "人");
    addFigure(normal, 319, "底注:", baseCoins, {250, 165, 3}, "金币");

    // Only the texture is shared; the labels added above are children of the normal picture and do
    // not come with it.
    auto* pressed = engine::create<Sprite>(normal->texture());
    pressed->add<Sprite>({.anchor = anchor::kBottomLeft}, "hall_game_area.png");

    auto* item = engine::create<HallSceneGameAreaItem>(normal, pressed);
    item->enterCoins = baseCoins;
    return item;
}

void HallSceneGameAreaItem::selected() {
    flip3d(this);
    SpriteMenuItem::selected();
}

void HallSceneGameAreaItem::flip3d(Node* node) {
    using namespace actions;
    // A press during a flip starts over at full width instead of running a second flip on top of
    // the first.
    node->stopAllActions();
    node->setScale(1);
    // The width shrinks to nothing and grows back in half a second. Meanwhile the skew rises to
    // 10, jumps to -10 at the moment the width is zero, where the jump cannot be seen, and returns
    // to 0.
    node->runAction(sequence({scaleTo(kHalfFlipSeconds, 0, 1), scaleTo(kHalfFlipSeconds, 1, 1)}));
    node->runAction(sequence({skewTo(kHalfFlipSeconds, 0, kFlipSkew), call([node] { halfFlipCall(node); }),
                              skewTo(kHalfFlipSeconds, 0, 0)}));
}

void HallSceneGameAreaItem::halfFlipCall(Node* node) {
    node->setSkewY(-kFlipSkew);
}
