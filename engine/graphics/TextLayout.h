#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// A text broken into lines and measured in points, the same at every window size.
class TextLayout {
public:
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    TextLayout() = default;
    // Lines end at line feeds and, with a wrap width above 0, between words and Chinese characters.
    TextLayout(std::string_view text, Font& font, float fontSize, float wrapWidth);

    const std::vector<Line>& lines() const { return lines_; }
    Size size() const { return size_; }

    // The size of the image that rasterize() makes. It has a margin on every side for overhanging strokes.
    PixelSize imageSize(float density) const;
    int imageMargin(float density) const;
    // White text at the given number of pixels to the point.
    Image rasterize(float density, HorizontalAlignment alignment) const;

private:
    void addParagraph(std::u32string_view paragraph, float wrapWidth);
    std::size_t firstLineLength(std::u32string_view paragraph, float wrapWidth) const;
    float widthOf(std::u32string_view characters) const;

    Font* font_ = nullptr;
    float fontSize_ = 0;
    std::vector<Line> lines_;
    Size size_;
};

// The share of the spare room that lies to the left of, or below, what is aligned.
constexpr float leadingShare(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 0.5f : 1;
}
constexpr float leadingShare(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Bottom ? 0 : alignment == VerticalAlignment::Center ? 0.5f : 1;
}

} // namespace engine
