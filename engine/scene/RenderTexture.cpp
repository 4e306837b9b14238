/*
 * Each change to the canvas ends in publish(), which gives the child sprite a new texture.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {

int wholePointsInPixels(float points) {
    // The cut comes before the scaling: at a density of 2, 10.7 points give 20 pixels, not 21.
    // Negative sizes give 0.
    return static_cast<int>(kPictureDensity) * std::max(static_cast<int>(points), 0);
}

} // namespace

RenderTexture::RenderTexture(Size size)
    : canvas_({wholePointsInPixels(size.width), wholePointsInPixels(size.height)}, kPictureDensity),
      sprite_(add<Sprite>({.anchor = anchor::kBottomLeft})) {
    Node::setContentSize(canvas_.area().size);
    publish();
}

void RenderTexture::clear(Color color) {
    canvas_.clear(color);
    publish();
}

void RenderTexture::paint(Node& node) {
    node.render(canvas_, canvas_.baseTransform());
    publish();
}

void RenderTexture::publish() {
    sprite_->setTexture(create<Texture>(canvas_));
}

} // namespace engine
