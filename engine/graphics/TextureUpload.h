#pragma once

// What the renderer keeps of a texture on the graphics card. For the sources of the renderer and of textures
// only.

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <vector>

namespace engine {

// Keeps the count that uploadedBytes() gives.
void destroyCountedTexture(SDL_Texture* texture);
using TexturePointer = Owned<SDL_Texture, destroyCountedTexture>;

// A picture drawn into a texture of another size, a band of rows at a time.
struct TextureCopy {
    bool isDone() const { return rowsDone >= size.height; }

    PixelSize size;
    TexturePointer texture;
    int rowsDone = 0;
    std::uint64_t lastWanted = 0;
};

struct Texture::Upload {
    ~Upload() {
        if (!renderer.expired())
            return;
        // They went with the renderer.
        for (auto& level : levels)
            std::ignore = level.release();
        for (auto& copy : fitted)
            std::ignore = copy.texture.release();
        std::ignore = unfinished.release();
    }

    // The upload, unless there is none or its renderer has gone and its textures with it.
    static Upload* live(const std::shared_ptr<Upload>& upload) {
        return upload && !upload->renderer.expired() ? upload.get() : nullptr;
    }

    bool hasPicture() const { return !levels.empty(); }
    // The copy at that size, begun if there is none.
    TextureCopy& copyAt(PixelSize size) {
        const auto found = std::ranges::find(fitted, size, &TextureCopy::size);
        return found == fitted.end() ? fitted.emplace_back(TextureCopy{size}) : *found;
    }

    std::weak_ptr<SDL_Renderer> renderer;
    // The picture, then as many copies, each half the size of the one before, as have been needed; none is
    // null. The picture itself is let go while only its fitted copies are drawn.
    std::vector<TexturePointer> levels;
    // Copies at the sizes at which it fills the screen, for a backdrop larger than that. A frame may show one
    // picture at two such sizes.
    std::vector<TextureCopy> fitted;
    // A recording's texture, made in one frame and drawn into in a later one.
    TexturePointer unfinished;
    std::uint64_t lastDrawnWhole = 0;
    // The frame in which the graphics card last refused a texture for the picture or a copy, until one is
    // made.
    std::uint64_t refusedInFrame = 0;
    bool opaque = false;
};

// What a quad is drawn with now.
struct Renderer::Choice {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    Readiness readiness = Readiness::Whole;
};

std::size_t bytesOf(PixelSize size);
PixelSize sizeOf(SDL_Texture* texture);
// Null, with the reason in the log, if the graphics card has no room.
TexturePointer newTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access);

} // namespace engine
