#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Sdl.h"

#include <chrono>
#include <optional>
#include <span>

namespace engine {

// Plays canvases back through SDL's OpenGL renderer. A picture's pixels are made on a worker thread, and
// what drawing needs of them is done on the engine's thread a little each frame, so that no frame waits
// long for a picture: the upload, the copy of a backdrop at its shown size, and the halved copies of a
// picture drawn small.
class Renderer {
public:
    // How a canvas can be drawn now.
    enum class Readiness {
        // As it is.
        Whole,
        // Looking just as it will, but with a backdrop drawn from the picture itself while its smaller copy
        // is made.
        LooksWhole,
        // With a picture at another size in place of one that is not ready.
        WithStandIns,
        // Without a picture for which the graphics card has refused a texture. It is asked again a while
        // later,
        // and meanwhile frames are drawn without the picture rather than wait for it.
        Refused,
        // Without some picture.
        Lacking,
    };

    // Throws DisplayError without OpenGL.
    explicit Renderer(SDL_Window* window);

    PixelSize outputSize() const;

    // How much of a frame's time the calls of prepare() in it may spend, together, on making what drawing
    // needs, and how long one of them may wait of that for pixels that the workers are still making; and,
    // where the frame's start is known, the time by which the work is to end.
    struct Share {
        std::chrono::steady_clock::duration work;
        std::chrono::steady_clock::duration patience{};
        std::optional<std::chrono::steady_clock::time_point> endsBy{};
    };

    // The next frame has its own share of the work that prepare() does.
    void endFrame();
    // Does as much of what drawing the canvas needs as the share leaves. The pixels that are not made yet are
    // asked of the workers, and those that come within the patience are made too.
    Readiness prepare(const Canvas& canvas, Share share);
    // Does as much of what drawing the picture whole, at its own size, needs as the share leaves, but never
    // waits: pixels that are not made yet are asked of the workers, and the share's patience goes unused.
    Readiness prepare(const Texture& texture, Share share);
    // Draws the canvas with what is ready, with its top-left corner at the given pixel, on black. What the
    // canvas's pictures have that it did not draw, such as a copy at a size it no longer shows, is let go.
    void draw(const Canvas& canvas, Point corner);
    // Draws the canvas whole, waiting for whatever that needs, but for no picture longer than a few seconds.
    void drawWhole(const Canvas& canvas, Point corner);
    void present();
    // OpenGL holds the pixels of deleted textures until it has drawn what it was given with them, and after.
    // This frees them now.
    void freeDeletedTextures();
    // What has been drawn and not yet presented.
    Image readPixels();

private:
    struct Work;
    struct Choice;
    // A quad with the texture and blend mode that it is drawn with.
    struct Drawn {
        const Quad* quad;
        SDL_Texture* texture;
        SDL_BlendMode blendMode;
    };

    // Onto a target this many pixels wide.
    Readiness prepare(std::span<const Quad> quads, int width, Work& work);
    Choice choose(const Quad& quad, int width, Work* work);
    // Has the picture itself uploaded, or rendered if it is a recording.
    bool make(const Texture& texture, Work& work);
    // Has a copy of the picture at this size made, if it is due.
    bool fit(const Texture& texture, PixelSize size, Work& work);
    bool halve(const Texture& texture, std::size_t halvings, Work& work);
    void draw(std::span<const Quad> quads, int width, Point corner);
    void letGoOfWhatWasNotDrawn(std::span<const Quad> quads);
    void letGoOfCopiesLongNotDrawn();
    // Whether the graphics card has refused a texture for the picture too lately to be asked again.
    bool isResting(const Texture::Upload& upload) const;
    // What is drawn into now: the screen, or the texture of a DrawingInto.
    void clear(Color color);
    void submit(std::span<const Drawn> quads, Point corner);

    // Uploads hold it weakly: SDL frees a renderer's textures with it.
    std::shared_ptr<SDL_Renderer> renderer_;
    // The pictures that have copies at other sizes, whether or not a frame draws them.
    std::vector<std::weak_ptr<Texture::Upload>> withCopies_;
    // The last frame that drew, whose picture the screen shows until another frame draws.
    std::uint64_t shownFrame_ = 0;
    // Counts the frames, so that a picture knows what it was last drawn with; from 1, for 0 is never.
    std::uint64_t frame_ = 1;
    bool madeThisFrame_ = false;
    std::chrono::steady_clock::duration timeThisFrame_{};
    // What making a texture has taken of late, in seconds a byte: the share is spent by this measure. OpenGL
    // takes about a millisecond a megabyte to make one, and about as long to draw into one.
    double secondsPerByte_ = 1e-3 / (1 << 20);
};

} // namespace engine
