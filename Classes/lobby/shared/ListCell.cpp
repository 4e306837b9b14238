#include "lobby/shared/ListCell.h"

#include "engine/scene/Sprite.h"
#include "framework/ZQNodeHelper.h"

using namespace engine;

namespace {

constexpr Size kIconSize{120, 120};

} // namespace

Label* ListCell::addText(std::string_view text, float fontSize, Color color, Point at) {
    return add<Label>({.at = at, .anchor = anchor::kBottomLeft, .color = color}, text, fontSize);
}

void ListCell::addSeparator() {
    add<Sprite>({.at = {0, 0}, .anchor = anchor::kBottomLeft}, "common_line.png");
}

Node* ListCell::addIcon(std::string_view file, const Placement& placement) {
    auto* icon = add<Sprite>(placement, file);
    ZQNodeHelper::scaleNodeToSize(icon, kIconSize);
    return icon;
}
