/*
 * Records drawing as quads in the canvas's own pixels, without rendering them. Textures and fills
 * both go through addQuad(), which applies the transform, stamps the current clip on the quad and
 * drops what cannot show. Drawing another canvas copies its finished quads instead, scaled and
 * clipped to this one. A clip therefore affects only what is drawn after it is set.
 */
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

} // namespace

Canvas::Canvas(PixelSize pixels, float density)
    : pixels_(pixels), density_(density), clip_(0, 0, pixels.width, pixels.height) {}

// Turns y over, since points count upwards and pixels downwards: at density 2 and 100 pixels high,
// y = 0 maps to 100 and y = 50 to 0.
Transform Canvas::baseTransform() const {
    return {.a = density_, .d = -density_, .ty = static_cast<float>(pixels_.height)};
}

void Canvas::clear(Color background) {
    background_ = background;
    quads_.clear();
}

void Canvas::draw(Texture& texture, const Rect& part, const Rect& target, const Transform& transform,
                  Color tint, Blend blend) {
    const Size whole = texture.size();
    if (whole.width > 0 && whole.height > 0)
        addQuad(&texture, Transform{.a = 1 / whole.width, .d = 1 / whole.height}.apply(part), target,
                transform, tint, blend);
}

void Canvas::fill(const Rect& target, const Transform& transform, Color color) {
    addQuad(nullptr, {}, target, transform, color, {});
}

void Canvas::draw(const Canvas& picture) {
    if (picture.pixels_.width <= 0 || picture.pixels_.height <= 0)
        return;
    const float scaleX = static_cast<float>(pixels_.width) / static_cast<float>(picture.pixels_.width);
    const float scaleY = static_cast<float>(pixels_.height) / static_cast<float>(picture.pixels_.height);
    const Transform stretch{.a = scaleX, .d = scaleY};
    if (picture.background_.a > 0)
        addQuad(nullptr, {}, {0, 0, static_cast<float>(pixels_.width), static_cast<float>(pixels_.height)},
                {}, picture.background_, {});
    for (Quad quad : picture.quads_) {
        for (Point& corner : quad.corners)
            corner = stretch.apply(corner);
        // The recorded clip is in the other canvas's pixels, so it is stretched like the corners
        // before this canvas's clip narrows it.
        quad.clip = stretch.apply(quad.clip).intersected(clip_);
        if (hasArea(quad.clip))
            quads_.push_back(std::move(quad));
    }
}

void Canvas::addQuad(Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
                     Color color, Blend blend) {
    // With the default blend a transparent colour leaves the destination as it was; other factors
    // can change it even then, so those quads stay.
    const bool leavesNoTrace = color.a == 0 && blend == Blend{};
    if (leavesNoTrace || !hasArea(transform.apply(target).intersected(clip_)))
        return;
    const auto corner = [&](float x, float y) { return transform.apply(Point{x, y}); };
    quads_.push_back({.texture = texture,
                      .corners = {corner(target.minX(), target.maxY()), corner(target.maxX(), target.maxY()),
                                  corner(target.maxX(), target.minY()), corner(target.minX(), target.minY())},
                      .source = source,
                      .clip = clip_,
                      .color = color.premultiplied(),
                      .blend = blend});
}

} // namespace engine
