#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A typeface. Its measures are fractions of the font size, so they hold at every scale.
class Font {
public:
    // The installed font of that family if it can write Chinese, otherwise the default font.
    static Font& named(std::string_view family);

    // A file that cannot be opened gives a font that takes up room but draws nothing.
    Font(const std::string& path, int faceIndex);
    ~Font();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t character);

    // Adds a white character to the image. The pen is on the baseline, in pixels from the top left.
    void paint(Image& image, char32_t character, float pixelSize, Point pen);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    float ascent_ = 0.9f;
    float lineHeight_ = 1.2f;
};

} // namespace engine
