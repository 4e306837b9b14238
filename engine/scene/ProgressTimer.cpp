/*
 * Draws the left part of a sprite's frame, cutting source and target to the same share so that the
 * picture is not squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/graphics/Canvas.h"

#include <algorithm>

namespace engine {

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
    setAnchor(anchor::kCenter);
    if (sprite)
        Node::setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Canvas& canvas, const Transform& transform) {
    if (!sprite_ || !sprite_->frame())
        return;
    const auto revealed = [this](Rect rect) {
        // At 25 percent, a width of 80 becomes 20; the origin stays, so the left edge does too.
        rect.size.width *= percentage_ / 100;
        return rect;
    };
    canvas.draw(*sprite_->texture(), revealed(sprite_->frame()->rect()), revealed(contentRect()), transform,
                tint());
}

} // namespace engine
