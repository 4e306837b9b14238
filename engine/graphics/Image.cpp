/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels, writes pixels as PNG, and finds a
 * picture's size from its header alone. Loading converts SDL_image's surface into the image's own
 * buffer and premultiplies there. Measuring parses the header by hand and checks the stream for
 * read errors once, at the end.
 */
#include "engine/graphics/Image.h"

#include "engine/platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

constexpr int kLargestSide = 16384;

// Past the end each byte reads as 0xFF and the stream fails, so callers must test the stream
// before using the value.
unsigned readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0)
        value = value << 8 | (in.get() & 0xFF);
    return value;
}

PixelSize readPngSize(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const auto width = static_cast<int>(readBigEndian(in, 4));
    return {width, static_cast<int>(readBigEndian(in, 4))};
}

// Skips segments up to the frame header, baseline or progressive.
PixelSize readJpegSize(std::istream& in) {
    while (in) {
        const unsigned marker = readBigEndian(in, 2);
        const unsigned length = readBigEndian(in, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            in.ignore(1);
            // The frame header stores the height before the width.
            const auto height = static_cast<int>(readBigEndian(in, 2));
            return {static_cast<int>(readBigEndian(in, 2)), height};
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip. Below 2 the unsigned
        // subtraction would wrap.
        in.ignore(std::max(length, 2u) - 2);
    }
    return {};
}

} // namespace

// index(0, height) is the pixel count, 12 for 4 by 3. It reads size_, which therefore has to stay
// declared before pixels_.
Image::Image(PixelSize size, Color fill) : size_(size), pixels_(index(0, size.height), fill) {}

std::optional<Image> Image::load(const std::string& path) {
    // Left to IMG_Load, the decoders would be set up by whichever threads came first, without a lock.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SurfacePointer surface(IMG_Load(path.c_str()));
    // SDL_ConvertPixels is given a format but no palette, so paletted pictures need their colours
    // resolved beforehand.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0)
        return std::nullopt;
    for (Color& pixel : image.pixels_)
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return image;
}

std::optional<PixelSize> Image::measure(const std::string& path) {
    constexpr unsigned kPngSignature = 0x8950;
    constexpr unsigned kJpegSignature = 0xFFD8;

    std::ifstream in(path, std::ios::binary);
    const unsigned signature = readBigEndian(in, 2);
    const PixelSize size = signature == kPngSignature    ? readPngSize(in)
                           : signature == kJpegSignature ? readJpegSize(in)
                                                         : PixelSize{};
    // A side of 2^31 or more turns negative in the cast, and so fails the lower bound.
    if (!in || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide)
        return std::nullopt;
    return size;
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the image's pixels, so it must not outlive them.
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(data()), size_.width, size_.height, 32, pitch(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

} // namespace engine
