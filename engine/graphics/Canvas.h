#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture.h"

#include <array>

namespace engine {

// One textured or plain parallelogram, in pixels from the canvas's top-left corner.
struct Quad {
    Ref<Texture> texture;
    // Top left, top right, bottom right and bottom left of the picture.
    std::array<Point, 4> corners;
    // The part of the texture, as fractions of it from its top-left corner.
    Rect source;
    Rect clip;
    // Premultiplied.
    Color color;
    Blend blend;

    bool operator==(const Quad&) const = default;
};

// A picture as a list of quads. Recording one needs no window, and two that compare equal look the same,
// which is how a frame in which nothing changed is recognised.
class Canvas {
public:
    // The density is the number of pixels to the point.
    Canvas(PixelSize pixels, float density);

    PixelSize pixelSize() const { return pixels_; }
    float density() const { return density_; }
    // The canvas in points, and the map from those points to its pixels.
    Rect area() const { return {0, 0, pixels_.width / density_, pixels_.height / density_}; }
    Transform baseTransform() const;

    // Forgets all quads and starts again from this colour.
    void clear(Color background);
    // Draws a part of a texture, given in points from its top-left corner, over the target rectangle.
    void draw(Texture& texture, const Rect& part, const Rect& target, const Transform& transform, Color tint,
              Blend blend = {});
    void fill(const Rect& target, const Transform& transform, Color color);
    // Draws what another canvas recorded, stretched over this one should their sizes differ.
    void draw(const Canvas& picture);

    // The pixels outside which nothing is drawn.
    Rect clip() const { return clip_; }
    void setClip(const Rect& pixels) { clip_ = pixels; }

    Color background() const { return background_; }
    const std::vector<Quad>& quads() const { return quads_; }

    bool operator==(const Canvas&) const = default;

private:
    void addQuad(Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
                 Color color, Blend blend);

    PixelSize pixels_;
    float density_;
    Color background_ = colors::kTransparent;
    Rect clip_;
    std::vector<Quad> quads_;
};

} // namespace engine
