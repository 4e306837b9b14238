#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

// Pixels in memory, row by row from the top, with premultiplied alpha.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Color fill = colors::kTransparent);

    // Decodes a PNG or JPEG file.
    static std::optional<Image> load(const std::string& path);
    // Reads only the header of such a file.
    static std::optional<PixelSize> measure(const std::string& path);
    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    Color& at(int x, int y) { return pixels_[index(x, y)]; }
    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    Color* data() { return pixels_.data(); }
    const Color* data() const { return pixels_.data(); }
    // Bytes from one row to the next.
    int pitch() const { return size_.width * static_cast<int>(sizeof(Color)); }
    bool isOpaque() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }

    PixelSize size_;
    std::vector<Color> pixels_;
};

} // namespace engine
