/*
 * Draws a picture as a grid of nine parts, whose corners keep their size while the rest takes up
 * the difference. Each axis is cut separately, and draw() pairs the cuts into source and target
 * rectangles.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/graphics/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Where the three slices of one axis begin and end, in the picture and as drawn.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// A width of 30 with its middle from 10 to 20, drawn 100 wide, lands at 0, 10, 90, 100. Drawn 10
// wide, the borders are halved and the middle vanishes: 0, 5, 5, 10.
Cuts cut(float original, float middleStart, float middleEnd, float stretched) {
    const float before = std::clamp(middleStart, 0.0f, original);
    const float after = original - std::clamp(middleEnd, before, original);
    // Borders that do not fit shrink alike.
    const float fit = before + after > std::max(stretched, 0.0f) ? stretched / (before + after) : 1;
    return {{0, before, original - after, original}, {0, before * fit, stretched - after * fit, stretched}};
}

} // namespace

NineSliceSprite::NineSliceSprite(std::string_view file, Rect capInsets)
    : Sprite(file), capInsets_(capInsets) {
    if (capInsets_ == Rect{}) {
        const Size third = originalSize() * (1.0f / 3);
        capInsets_ = {third.at(1, 1), third};
    }
}

Rect NineSliceSprite::middle() const {
    const auto span = [](float start, float length, float whole) {
        // With a whole of 30, a start of 10 and a length of 25 overshoot, so the length becomes 30
        // - 2 * 10 = 10.
        return start + length > whole ? std::max(whole - 2 * start, 0.0f) : length;
    };
    const auto [start, size] = capInsets_;
    const Size whole = originalSize();
    return {start, {span(start.x, size.width, whole.width), span(start.y, size.height, whole.height)}};
}

void NineSliceSprite::draw(Canvas& canvas, const Transform& transform) {
    const Rect picture = frame()->rect();
    const Size size = contentSize();
    const Rect stretched = middle();
    const Cuts x = cut(picture.size.width, stretched.minX(), stretched.maxX(), size.width);
    const Cuts y = cut(picture.size.height, stretched.minY(), stretched.maxY(), size.height);

    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{picture.origin + Point{x.source[column], y.source[row]},
                            {x.source[column + 1] - x.source[column], y.source[row + 1] - y.source[row]}};
            // Cuts count down from the top, but the node's y goes up, so a row's lower cut gives
            // the target's origin.
            const Rect target{x.target[column], size.height - y.target[row + 1],
                              x.target[column + 1] - x.target[column], y.target[row + 1] - y.target[row]};
            canvas.draw(*texture(), part, target, transform, tint(), blend());
        }
}

} // namespace engine
