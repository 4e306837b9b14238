/*
 * Holds the rectangle and affine map operations that are not inline, all by value and without
 * shared state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Clamping the size at zero is what leaves the intersection of separate rectangles without area.
Rect between(Point low, Point high) {
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

} // namespace

// A rectangle without area still counts: uniting with a default one stretches the result to (0,
// 0).
Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::intersected(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

// Maps the two edges and moves the origin back by their negative parts. A quarter turn (a = 0, b =
// 1, c = -1, d = 0) of a 10 by 20 rectangle reaches back 20 in x and gives 20 by 10.
Rect Transform::apply(const Rect& rect) const {
    const Point across = Point{a, b} * rect.size.width;
    const Point up = Point{c, d} * rect.size.height;
    const Point reachBack{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                          std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + reachBack,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset passes through this map too, so swapping the operands gives another result.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

float Transform::largestScale() const {
    // Compares the squared lengths of the mapped unit axes, so one root is enough.
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace engine
