#include "engine/scene/ProgressTimer.h"

#include "engine/graphics/Canvas.h"

#include <algorithm>

namespace engine {

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
    setAnchor(anchor::Center);
    if (sprite)
        Node::setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::draw(Canvas& canvas, const Transform& transform) {
    if (!sprite_ || !sprite_->frame())
        return;
    const auto revealed = [this](Rect rect) {
        rect.size.width *= percentage_ / 100;
        return rect;
    };
    canvas.draw(*sprite_->texture(), revealed(sprite_->frame()->rect()), revealed(contentRect()), transform,
                tint());
}

} // namespace engine
