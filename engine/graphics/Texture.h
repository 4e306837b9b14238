#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

// Picture files and render textures hold this many pixels to the point.
inline constexpr float kPictureDensity = 2;

// A picture that never changes. It knows its size and how to come by its pixels, and gets them only when
// it is first drawn, so pictures that are never seen cost neither time nor memory.
class Texture : public Object {
public:
    Texture(PixelSize pixels, float density, std::function<Image()> makeImage, std::string name = {});
    // The picture that the canvas has recorded.
    explicit Texture(const Canvas& canvas);
    ~Texture() override;

    // In points.
    Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }
    PixelSize pixelSize() const { return pixels_; }
    // The file it comes from; empty for a rendered picture.
    const std::string& name() const { return name_; }
    // The canvas it was made from, if any.
    const Canvas* recording() const { return recording_.get(); }

    // Frees the pixels until the texture is next drawn, and forgets any making of them under way.
    void unload();
    // Whether the picture, or a whole copy of it at another size, is on the graphics card, so that drawing
    // it costs no more than drawing any other picture, or than drawing it scaled for a frame. A picture for
    // which the card refused a texture is not, until a later try succeeds.
    bool isOnGraphicsCard() const;
    // Drawn in its place, scaled, until this one is ready to draw: the same picture at another density. Of a
    // stand-in that is not ready itself, its own stand-in is taken.
    void setStandIn(Texture* standIn) {
        while (standIn && !standIn->isOnGraphicsCard() && standIn->standIn_)
            standIn = standIn->standIn_;
        standIn_ = standIn;
    }

private:
    friend class Renderer;
    struct Upload;
    struct Pixels {
        Image image;
        bool opaque = false;
    };

    // Whether takePixels() would not wait. Asking starts making them on a worker thread.
    bool hasPixels() const;
    // Waits for them at most until then; says whether they are made.
    bool awaitPixels(std::chrono::steady_clock::time_point deadline) const;
    Pixels takePixels() const;

    PixelSize pixels_;
    float density_;
    std::string name_;
    std::function<Image()> makeImage_;
    mutable std::unique_ptr<std::future<Pixels>> making_;
    std::unique_ptr<Canvas> recording_;
    mutable std::shared_ptr<Upload> upload_;
    mutable Ref<Texture> standIn_;
};

// The textures of the picture files, by name.
class TextureCache {
public:
    static TextureCache& shared();

    // Never null: a missing or unreadable file is reported and stands as a placeholder.
    Texture* texture(std::string_view file);
    // Forgets the textures that nothing else holds. The director does this after each scene change.
    void removeUnused();
    // Frees the pixels of the textures that the canvas does not show, until they are next drawn.
    void unloadAllBut(const Canvas& shown);
    // Has every texture fetch its pixels anew when it is next drawn.
    void reloadAll();
    // The names of the textures held, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> held;
        for (const auto& [name, texture] : textures_)
            held.push_back(name);
        return held;
    }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

// The memory that the pictures uploaded, and their copies, take on the graphics card.
std::size_t uploadedBytes();

// A loud chequered square that stands in for the named picture.
Ref<Texture> makePlaceholderTexture(std::string_view name);

} // namespace engine
