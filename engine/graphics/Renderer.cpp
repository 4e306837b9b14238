/*
 * Draws lists of quads through SDL's OpenGL renderer and counts the bytes of the textures made for
 * them. Each quad first gets its texture and blend mode, and those that can be drawn are then
 * submitted in order, so that later ones cover earlier ones. Recordings rendered into textures
 * take the same path as the screen. Choosing a copy stamps it with the frame number, by which
 * unused copies are let go, and endFrame() moves that number on.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/DisplayError.h"
#include "engine/graphics/DrawingInto.h"
#include "engine/graphics/TextureUpload.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::atomic<std::size_t> bytesOfTextures{0};

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SourceAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// Alpha is blended by the same factors as colour, as premultiplied pixels need: with One and
// OneMinusSourceAlpha, alpha 128 over an opaque 255 gives 128 + 127 = 255.
SDL_BlendMode toSdl(Blend blend) {
    return SDL_ComposeCustomBlendMode(toSdl(blend.source), toSdl(blend.destination), SDL_BLENDOPERATION_ADD,
                                      toSdl(blend.source), toSdl(blend.destination), SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* createOpenGlRenderer(SDL_Window* window) {
    // Asking for a driver by its index makes SDL turn batching off unless this hint is set before
    // the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        // The prefix takes in OpenGL ES too. A driver that fails to start is passed over for the
        // next.
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
            continue;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE))
            return renderer;
    }
    throw DisplayError(std::string("OpenGL is not available (") + SDL_GetError() + ")");
}

} // namespace

std::size_t bytesOf(PixelSize size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
}

PixelSize sizeOf(SDL_Texture* texture) {
    PixelSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

void destroyCountedTexture(SDL_Texture* texture) {
    // The size has to be asked for before the texture is destroyed, and takes back what
    // newTexture() added.
    bytesOfTextures -= bytesOf(sizeOf(texture));
    SDL_DestroyTexture(texture);
}

TexturePointer newTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access) {
    TexturePointer texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (texture) {
        bytesOfTextures += bytesOf(size);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        log(LogPriority::Error, kEngineLogTag, std::string("cannot make a texture: ") + SDL_GetError());
    }
    return texture;
}

std::size_t uploadedBytes() {
    return bytesOfTextures;
}

Renderer::Renderer(SDL_Window* window) : renderer_(createOpenGlRenderer(window), SDL_DestroyRenderer) {
    // Those of an earlier renderer went with it.
    bytesOfTextures = 0;
}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Renderer::endFrame() {
    // This comes before the frame number moves on, so that ages are measured from the frame just
    // ended.
    letGoOfCopiesLongNotDrawn();
    ++frame_;
    madeThisFrame_ = false;
    timeThisFrame_ = {};
}

void Renderer::draw(const Canvas& canvas, Point corner) {
    // The driver takes the window's size at the first drawing on it after a present. The black goes to it at
    // once, so that it takes the size that the caller has just read rather than the size at the present.
    clear(colors::kBlack);
    SDL_RenderFlush(renderer_.get());
    draw(canvas.quads(), canvas.pixelSize().width, corner);
    shownFrame_ = frame_;
    // This has to follow the drawing, which marks the copies it uses with this frame; those left
    // unmarked are dropped.
    letGoOfWhatWasNotDrawn(canvas.quads());
}

void Renderer::draw(std::span<const Quad> quads, int width, Point corner) {
    std::vector<Drawn> chosen;
    chosen.reserve(quads.size());
    for (const Quad& quad : quads) {
        // Blending is skipped only when colour, blend and texture all allow it; a tint with alpha
        // 254 is enough to keep it on.
        bool opaque = quad.color.a == 255 && quad.blend == Blend{};
        SDL_Texture* texture = nullptr;
        if (quad.texture) {
            const Choice choice = choose(quad, width, nullptr);
            if (!choice.texture)
                continue;
            texture = choice.texture;
            opaque = opaque && choice.opaque;
        }
        chosen.push_back({&quad, texture, opaque ? SDL_BLENDMODE_NONE : toSdl(quad.blend)});
    }
    submit(chosen, corner);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

Image Renderer::readPixels() {
    Image image(outputSize());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    return image;
}

// Drawing to another target is what has OpenGL let go of them; waiting for that drawing, what frees them.
void Renderer::freeDeletedTextures() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (const TexturePointer elsewhere = newTexture(renderer_.get(), {1, 1}, SDL_TEXTUREACCESS_TARGET)) {
        const DrawingInto into(renderer_.get(), elsewhere.get());
        clear(colors::kTransparent);
    }
    // glFinish waits only for commands that OpenGL has been given, so SDL's queue has to be
    // emptied first.
    SDL_RenderFlush(renderer_.get());
    if (finish)
        finish();
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
}

// SDL merges consecutive quads of one texture, blend mode and clip into one call to OpenGL.
void Renderer::submit(std::span<const Drawn> quads, Point corner) {
    // In the order of a quad's corners, clockwise from the top left. The two triangles below share
    // the diagonal from corner 0 to corner 2.
    constexpr std::array<Point, 4> kTextureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };

    for (const auto& [quad, texture, blendMode] : quads) {
        const Rect clip{quad->clip.origin + corner, quad->clip.size};
        const SDL_Rect scissor{rounded(clip.minX()), rounded(clip.minY()), rounded(clip.size.width),
                               rounded(clip.size.height)};
        SDL_RenderSetClipRect(renderer_.get(), &scissor);
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer,
        // and the same texture may come again with another mode.
        if (texture)
            SDL_SetTextureBlendMode(texture, blendMode);
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode);

        std::array<SDL_Vertex, 4> vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Point at = quad->corners[i] + corner;
            const Point texel =
                quad->source.origin + quad->source.size.at(kTextureCorners[i].x, kTextureCorners[i].y);
            // SDL refuses geometry with texture coordinates outside 0 to 1, and adding origin and
            // size in floats can land just above 1.
            vertices[i] = {{at.x, at.y},
                           {quad->color.r, quad->color.g, quad->color.b, quad->color.a},
                           {std::clamp(texel.x, 0.0f, 1.0f), std::clamp(texel.y, 0.0f, 1.0f)}};
        }
        SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), kTriangles.data(),
                           kTriangles.size());
    }
    // Otherwise the last quad's clip would also cut what is drawn next.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

} // namespace engine
