#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/platform/Sdl.h"

#include <span>

namespace engine {

// Plays canvases back through SDL's OpenGL renderer, fetching each texture's pixels when first needed.
class Renderer {
public:
    // Throws DisplayError without OpenGL.
    explicit Renderer(SDL_Window* window);

    PixelSize outputSize() const;

    // Draws the canvas with its top-left corner at the given pixel, on black.
    void draw(const Canvas& canvas, Point corner);
    // The same, but a large picture that is still being decoded is left out rather than waited for, unless it
    // is as wide as the canvas. Says whether everything was drawn.
    bool drawWithoutWaiting(const Canvas& canvas, Point corner);
    // Uploads the texture unless its pixels are still being decoded, which asking starts. Says whether the
    // texture is uploaded.
    bool uploadIfDecoded(const Texture& texture);
    void present();
    // OpenGL holds the pixels of deleted textures until it has drawn what it was given with them, and after.
    // This frees them now.
    void freeDeletedTextures();
    // What has been drawn and not yet presented.
    Image readPixels();

private:
    using TexturePointer = Owned<SDL_Texture, SDL_DestroyTexture>;

    // A quad with the copy of its texture that suits its size on the screen.
    struct Prepared {
        const Quad* quad;
        SDL_Texture* texture;
        SDL_BlendMode blendMode;
    };

    // Onto a target this many pixels wide.
    void draw(std::span<const Quad> quads, int width, Point corner);
    std::vector<Prepared> prepare(std::span<const Quad> quads, int width);
    // Has the picture itself uploaded.
    Texture::Upload& upload(const Texture& texture);
    // Has a copy of the picture at this size uploaded.
    Texture::Upload& fit(const Texture& texture, PixelSize size);
    SDL_Texture* reduced(Texture::Upload& upload, std::size_t halvings);
    TexturePointer newTexture(PixelSize size, SDL_TextureAccess access);
    void clear(SDL_Texture* target, Color color);
    void submit(std::span<const Prepared> quads, Point corner);

    // Uploads hold it weakly: SDL frees a renderer's textures with it.
    std::shared_ptr<SDL_Renderer> renderer_;
};

} // namespace engine
