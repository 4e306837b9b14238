/*
 * Holds pictures whose size is known at once and whose pixels are made later, on a worker thread.
 * TextureCache measures a file when it is first asked for, and the maker it gives the texture
 * decodes the file when pixels are wanted. hasPixels() starts that work and polls it,
 * awaitPixels() waits up to a deadline, and takePixels() hands the result over. Unloading drops
 * the upload and any pending result but keeps the maker or recording, so the picture can be made
 * again.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Workers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TextureUpload.h"
#include "engine/platform/Files.h"
#include "engine/platform/Monitor.h"
#include "engine/platform/Sdl.h"

#include <algorithm>

namespace engine {

namespace {

constexpr PixelSize kPlaceholderSize{128, 128};

Image placeholderImage() {
    constexpr int kSquare = 16;
    constexpr Color kMagenta{255, 0, 255};
    Image image(kPlaceholderSize);
    for (int y = 0; y < kPlaceholderSize.height; ++y)
        for (int x = 0; x < kPlaceholderSize.width; ++x)
            image.at(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? kMagenta : colors::kBlack;
    return image;
}

// On a worker thread, beside others.
Image decodePictureFile(const std::string& file, const std::string& path) {
    auto image = Image::load(path);
    if (!image)
        reportMissingAsset("picture", file);
    return image ? std::move(*image) : placeholderImage();
}

Ref<Texture> loadTexture(const std::string& file) {
    const std::string path = files::fullPath(file);
    const auto size = Image::measure(path);
    if (!size) {
        reportMissingAsset("picture", file);
        // The placeholder is cached under the file's name like a real picture, so a missing file
        // is not looked for again while the entry stays.
        return makePlaceholderTexture(file);
    }
    return makeRef<Texture>(
        *size, kPictureDensity, [file, path] { return decodePictureFile(file, path); }, file);
}

} // namespace

Texture::Texture(PixelSize pixels, float density, std::function<Image()> makeImage, std::string name)
    : pixels_(pixels), density_(density), name_(std::move(name)), makeImage_(std::move(makeImage)) {}

// The texture keeps its own copy of the canvas and has no maker, so making_ stays null for it.
Texture::Texture(const Canvas& canvas)
    : pixels_(canvas.pixelSize()), density_(canvas.density()), recording_(std::make_unique<Canvas>(canvas)) {}

// Defined here because the header only declares Canvas, and deleting the recording needs the whole
// type.
Texture::~Texture() = default;

bool Texture::isOnGraphicsCard() const {
    const Upload* upload = Upload::live(upload_);
    return upload && (upload->hasPicture() || std::ranges::any_of(upload->fitted, &TextureCopy::isDone));
}

void Texture::unload() {
    upload_.reset();
    making_.reset();
}

// A rendered picture is made by the renderer itself. The worker's copy of the maker lets it run on after the
// texture has gone.
bool Texture::hasPixels() const {
    if (recording_)
        return true;
    // A pending result is kept between calls, so asking each frame does not start the work twice.
    if (!making_)
        making_ = std::make_unique<std::future<Pixels>>(Workers::shared().run([makeImage = makeImage_] {
            Pixels pixels{makeImage()};
            // Worked out on the worker, which spares the caller a look through the pixels.
            pixels.opaque = pixels.image.isOpaque();
            SDL_TLSCleanup(); // SDL does this only for the threads that it started.
            return pixels;
        }));
    return making_->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::awaitPixels(std::chrono::steady_clock::time_point deadline) const {
    // Called for its effect of starting the work. For a recording there is nothing to wait for and
    // the answer is true.
    hasPixels();
    return !making_ || making_->wait_until(deadline) == std::future_status::ready;
}

Texture::Pixels Texture::takePixels() const {
    hasPixels();
    // Empties making_, so the next request starts afresh. Blocks if the pixels are not ready, and
    // must not be called for a recording, which has no result to take.
    return std::exchange(making_, nullptr)->get();
}

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::texture(std::string_view file) {
    auto found = textures_.find(file);
    if (found == textures_.end())
        found = textures_.emplace(file, loadTexture(std::string(file))).first;
    return found->second;
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void TextureCache::unloadAllBut(const Canvas& shown) {
    for (const auto& entry : textures_) {
        const auto showsIt = [&](const Quad& quad) { return quad.texture == entry.second; };
        if (std::ranges::none_of(shown.quads(), showsIt))
            entry.second->unload();
    }
}

void TextureCache::reloadAll() {
    for (const auto& [file, texture] : textures_)
        texture->unload();
    // Unloading alone does not ask for a new frame, so a still screen has to be told to draw.
    // There may be no screen yet.
    if (Screen* screen = Screen::shared())
        screen->invalidate();
}

Ref<Texture> makePlaceholderTexture(std::string_view name) {
    return makeRef<Texture>(kPlaceholderSize, kPictureDensity, placeholderImage, std::string(name));
}

} // namespace engine
