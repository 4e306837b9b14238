#include "engine/graphics/Renderer.h"

#include "engine/graphics/DisplayError.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

struct Texture::Upload {
    ~Upload() {
        if (!renderer.expired())
            return;
        // They went with the renderer.
        for (auto& level : levels)
            std::ignore = level.release();
        std::ignore = fitted.release();
    }

    std::weak_ptr<SDL_Renderer> renderer;
    // The picture, then as many copies, each half the size of the one before, as have been needed. The
    // picture itself is left out while only its fitted copy is drawn.
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> levels;
    // A copy at the size at which it fills the screen, for a backdrop larger than that.
    Owned<SDL_Texture, SDL_DestroyTexture> fitted;
    PixelSize fittedSize;
    // Drawn otherwise than fitted, so that the picture itself is kept.
    bool drawnAtLarge = false;
    bool opaque = false;
};

namespace {

// How much of a frame may be spent waiting for pictures.
constexpr std::chrono::milliseconds kDecodingPatience{1};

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

SDL_BlendMode toSdl(Blend blend) {
    return SDL_ComposeCustomBlendMode(toSdl(blend.source), toSdl(blend.destination), SDL_BLENDOPERATION_ADD,
                                      toSdl(blend.source), toSdl(blend.destination), SDL_BLENDOPERATION_ADD);
}

// Linear filtering skips texels, and so sparkles, once a picture is drawn at less than half its size.
std::size_t halvingsFor(const Quad& quad) {
    constexpr std::size_t kMostHalvings = 4;
    const PixelSize pixels = quad.texture->pixelSize();
    const auto length = [](Point edge) { return std::hypot(edge.x, edge.y); };
    float scale =
        std::max(length(quad.corners[1] - quad.corners[0]) / (quad.source.size.width * pixels.width),
                 length(quad.corners[3] - quad.corners[0]) / (quad.source.size.height * pixels.height));
    std::size_t halvings = 0;
    for (; scale < 0.49f && halvings < kMostHalvings; scale *= 2)
        ++halvings;
    return halvings;
}

// A picture drawn whole and upright, from pixel to pixel, at less than its size but no less than half, and
// across the whole target: a backdrop. Drawing it is the same as drawing a copy of it that has been drawn
// so into a texture of that size, and that copy is smaller.
std::optional<PixelSize> fittedSize(const Quad& quad, int targetWidth) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const auto whole = [](Point point) {
        return point.x == std::floor(point.x) && point.y == std::floor(point.y);
    };
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                         topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topRight.x > topLeft.x &&
                         bottomLeft.y > topLeft.y;
    if (!quad.texture || quad.texture->recording() || quad.source != Rect{{0, 0}, {1, 1}} || !upright ||
        !whole(topLeft) || !whole(bottomRight) || halvingsFor(quad) != 0)
        return std::nullopt;
    const PixelSize size{static_cast<int>(topRight.x - topLeft.x),
                         static_cast<int>(bottomLeft.y - topLeft.y)};
    const PixelSize pixels = quad.texture->pixelSize();
    if (size.width + 1 < targetWidth || size.width >= pixels.width || size.height >= pixels.height)
        return std::nullopt;
    return size;
}

SDL_Renderer* createOpenGlRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
            continue;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE))
            return renderer;
    }
    throw DisplayError(std::string("OpenGL is not available (") + SDL_GetError() + ")");
}

} // namespace

Renderer::Renderer(SDL_Window* window) : renderer_(createOpenGlRenderer(window), SDL_DestroyRenderer) {}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Renderer::draw(const Canvas& canvas, Point corner) {
    draw(canvas.quads(), canvas.pixelSize().width, corner);
}

bool Renderer::drawWithoutWaiting(const Canvas& canvas, Point corner) {
    const auto deadline = std::chrono::steady_clock::now() + kDecodingPatience;
    const auto isLate = [&](const Quad& quad) {
        const bool isBackdrop = quad.corners[1].x - quad.corners[0].x + 1 >= canvas.pixelSize().width;
        return quad.texture && !quad.texture->isUploaded() && !quad.texture->isReadyBy(deadline) &&
               !isBackdrop;
    };
    if (std::ranges::none_of(canvas.quads(), isLate)) {
        draw(canvas, corner);
        return true;
    }
    std::vector<Quad> ready;
    std::ranges::remove_copy_if(canvas.quads(), std::back_inserter(ready), isLate);
    draw(ready, canvas.pixelSize().width, corner);
    return false;
}

void Renderer::draw(std::span<const Quad> quads, int width, Point corner) {
    const auto prepared = prepare(quads, width);
    clear(nullptr, colors::kBlack);
    submit(prepared, corner);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

Image Renderer::readPixels() {
    Image image(outputSize());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    return image;
}

// Comes before any drawing, because making a texture may itself draw into another target.
std::vector<Renderer::Prepared> Renderer::prepare(std::span<const Quad> quads, int width) {
    std::vector<Prepared> prepared;
    prepared.reserve(quads.size());
    for (const Quad& quad : quads) {
        SDL_Texture* texture = nullptr;
        bool opaque = quad.color.a == 255 && quad.blend == Blend{};
        if (quad.texture) {
            const auto fitted = fittedSize(quad, width);
            Texture::Upload& uploaded = fitted ? fit(*quad.texture, *fitted) : upload(*quad.texture);
            if (fitted && uploaded.fitted) {
                texture = uploaded.fitted.get();
            } else {
                uploaded.drawnAtLarge = true;
                texture = reduced(uploaded, halvingsFor(quad));
            }
            if (!texture)
                continue;
            opaque = opaque && uploaded.opaque;
        }
        prepared.push_back({&quad, texture, opaque ? SDL_BLENDMODE_NONE : toSdl(quad.blend)});
    }
    return prepared;
}

bool Texture::isUploaded() const {
    return upload_ && !upload_->renderer.expired();
}

bool Renderer::uploadIfDecoded(const Texture& texture) {
    if (!texture.isUploaded() && !texture.isReadyBy(std::chrono::steady_clock::now()))
        return false;
    upload(texture);
    return true;
}

Texture::Upload& Renderer::upload(const Texture& texture) {
    if (!texture.isUploaded()) {
        texture.upload_ = std::make_shared<Texture::Upload>();
        texture.upload_->renderer = renderer_;
    }
    Texture::Upload& upload = *texture.upload_;
    if (!upload.levels.empty())
        return upload;

    TexturePointer pixels;
    if (const Canvas* recording = texture.recording()) {
        const auto quads = prepare(recording->quads(), recording->pixelSize().width);
        pixels = newTexture(recording->pixelSize(), SDL_TEXTUREACCESS_TARGET);
        if (pixels) {
            clear(pixels.get(), recording->background());
            submit(quads, {});
        }
    } else {
        const Image image = texture.takeImage();
        upload.opaque = image.isOpaque();
        pixels = newTexture(image.size(), SDL_TEXTUREACCESS_STATIC);
        if (pixels)
            SDL_UpdateTexture(pixels.get(), nullptr, image.data(), image.pitch());
    }
    upload.levels.push_back(std::move(pixels));
    return upload;
}

// The copy is made from the picture itself, which is then let go unless it is also drawn otherwise.
Texture::Upload& Renderer::fit(const Texture& texture, PixelSize size) {
    if (texture.isUploaded() && texture.upload_->fitted && texture.upload_->fittedSize == size)
        return *texture.upload_;
    Texture::Upload& uploaded = upload(texture);
    uploaded.fitted.reset();
    SDL_Texture* whole = uploaded.levels.front().get();
    if (!whole)
        return uploaded;
    if (TexturePointer copy = newTexture(size, SDL_TEXTUREACCESS_TARGET)) {
        SDL_SetRenderTarget(renderer_.get(), copy.get());
        SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), whole, nullptr, nullptr);
        uploaded.fitted = std::move(copy);
        uploaded.fittedSize = size;
        if (!uploaded.drawnAtLarge) {
            uploaded.levels.clear();
            // Now rather than with the frame, so that the picture is not held beside the textures that the
            // rest of the frame makes, such as the recording of a scene that fades in.
            freeDeletedTextures();
        }
    }
    return uploaded;
}

SDL_Texture* Renderer::reduced(Texture::Upload& upload, std::size_t halvings) {
    auto& levels = upload.levels;
    while (levels.size() <= halvings && levels.back()) {
        SDL_Texture* larger = levels.back().get();
        PixelSize size;
        SDL_QueryTexture(larger, nullptr, nullptr, &size.width, &size.height);
        TexturePointer half =
            newTexture({(size.width + 1) / 2, (size.height + 1) / 2}, SDL_TEXTUREACCESS_TARGET);
        if (!half)
            break;
        SDL_SetRenderTarget(renderer_.get(), half.get());
        SDL_SetTextureBlendMode(larger, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), larger, nullptr, nullptr);
        levels.push_back(std::move(half));
    }
    return levels[std::min(halvings, levels.size() - 1)].get();
}

// Drawing to another target is what has OpenGL let go of them; waiting for that drawing, what frees them.
void Renderer::freeDeletedTextures() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (const TexturePointer elsewhere = newTexture({1, 1}, SDL_TEXTUREACCESS_TARGET))
        clear(elsewhere.get(), colors::kTransparent);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderFlush(renderer_.get());
    if (finish)
        finish();
}

Renderer::TexturePointer Renderer::newTexture(PixelSize size, SDL_TextureAccess access) {
    TexturePointer texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    else
        log(LogPriority::Error, kEngineLogTag, std::string("cannot make a texture: ") + SDL_GetError());
    return texture;
}

void Renderer::clear(SDL_Texture* target, Color color) {
    SDL_SetRenderTarget(renderer_.get(), target);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
}

// SDL merges consecutive quads of one texture, blend mode and clip into one call to OpenGL.
void Renderer::submit(std::span<const Prepared> quads, Point corner) {
    constexpr std::array<Point, 4> kTextureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };

    for (const auto& [quad, texture, blendMode] : quads) {
        const Rect clip{quad->clip.origin + corner, quad->clip.size};
        const SDL_Rect scissor{rounded(clip.minX()), rounded(clip.minY()), rounded(clip.size.width),
                               rounded(clip.size.height)};
        SDL_RenderSetClipRect(renderer_.get(), &scissor);
        if (texture)
            SDL_SetTextureBlendMode(texture, blendMode);
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode);

        std::array<SDL_Vertex, 4> vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Point at = quad->corners[i] + corner;
            const Point texel =
                quad->source.origin + quad->source.size.at(kTextureCorners[i].x, kTextureCorners[i].y);
            vertices[i] = {{at.x, at.y},
                           {quad->color.r, quad->color.g, quad->color.b, quad->color.a},
                           {std::clamp(texel.x, 0.0f, 1.0f), std::clamp(texel.y, 0.0f, 1.0f)}};
        }
        SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), kTriangles.data(),
                           kTriangles.size());
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

} // namespace engine
