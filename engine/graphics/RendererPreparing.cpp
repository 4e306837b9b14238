#include "engine/graphics/DrawingInto.h"
#include "engine/graphics/TextureUpload.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A backdrop's copy is drawn a band of rows at a time, each of about this much.
constexpr std::size_t kBandBytes = 2 << 20;
// The measure of how long making a texture takes follows the larger ones, and each of them by this much.
constexpr std::size_t kMeasuredBytes = 256 << 10;
constexpr double kMeasureWeight = 0.25;
// About a second.
constexpr std::uint64_t kFramesToKeepCopiesNotDrawn = 60;
// When the graphics card refuses a texture, as when it has no room, the picture is asked again after about a
// second, which leaves the card time to free some and does not fill the log with a refusal each frame.
constexpr std::uint64_t kFramesToRestAfterRefusal = 60;
// While it waits for pixels, a call looks this often at all that it waits for.
constexpr Clock::duration kPatienceStep = std::chrono::milliseconds(1);
// Drawing a canvas whole waits no longer than this for a picture's pixels, should they never come.
constexpr Clock::duration kLongestWholeWait = std::chrono::seconds(5);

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

// Draws the whole of one texture over another, or over a band of its rows.
void copyInto(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* target,
              const SDL_Rect* band = nullptr) {
    const DrawingInto into(renderer, target);
    SDL_RenderSetClipRect(renderer, band);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Now, so that the work is this frame's.
    SDL_RenderFlush(renderer);
}

} // namespace

// The work that one call may do. Unless it waits, it takes what its share leaves of the frame's time: the
// first piece of a frame's work is always done, and another only if it would end within the share.
struct Renderer::Work {
    bool mayMake(std::size_t bytes) const {
        const auto expected =
            std::chrono::duration<double>(renderer.secondsPerByte_ * static_cast<double>(bytes));
        const auto inTime = [&] {
            return renderer.timeThisFrame_ + expected <= share.work &&
                   (!share.endsBy || Clock::now() + expected <= *share.endsBy);
        };
        return waits() || !renderer.madeThisFrame_ || inTime();
    }
    void made(std::size_t bytes, Clock::time_point start) const {
        const auto took = Clock::now() - start;
        renderer.madeThisFrame_ = true;
        renderer.timeThisFrame_ += took;
        if (bytes >= kMeasuredBytes)
            renderer.secondsPerByte_ +=
                kMeasureWeight *
                (std::chrono::duration<double>(took).count() / bytes - renderer.secondsPerByte_);
    }
    // Of the share, what is left to wait in.
    Clock::duration patienceLeft() const {
        const auto left = std::min(share.patience, share.work - renderer.timeThisFrame_);
        return share.endsBy ? std::min<Clock::duration>(left, *share.endsBy - Clock::now()) : left;
    }
    bool waits() const { return waitsUntil.has_value(); }

    Renderer& renderer;
    Share share;
    // Drawing whole waits for pixels until then, and then does without them.
    std::optional<Clock::time_point> waitsUntil;
    // Whose pixels were not yet made.
    std::vector<const Texture*> awaited;
};

// Pixels that come while it waits are made at once, each as it comes, as far as the share goes.
Renderer::Readiness Renderer::prepare(const Canvas& canvas, Share share) {
    Work work{*this, share};
    const int width = canvas.pixelSize().width;
    Readiness readiness = prepare(canvas.quads(), width, work);
    const auto deadline = Clock::now() + work.patienceLeft();
    while (readiness == Readiness::Lacking && !work.awaited.empty()) {
        const auto start = Clock::now();
        const auto until = std::min(deadline, start + work.patienceLeft());
        const auto awaited = std::exchange(work.awaited, {});
        const auto anyCame = [&] { return std::ranges::any_of(awaited, &Texture::hasPixels); };
        while (!anyCame() && Clock::now() < until)
            awaited.front()->awaitPixels(std::min(until, Clock::now() + kPatienceStep));
        timeThisFrame_ += Clock::now() - start;
        if (!anyCame())
            break;
        readiness = prepare(canvas.quads(), width, work);
    }
    return readiness;
}

void Renderer::drawWhole(const Canvas& canvas, Point corner) {
    Work work{*this, {}, Clock::now() + kLongestWholeWait};
    prepare(canvas.quads(), canvas.pixelSize().width, work);
    draw(canvas, corner);
}

Renderer::Readiness Renderer::prepare(const Texture& texture, Share share) {
    Work work{*this, share};
    return make(texture, work) ? Readiness::Whole : Readiness::Lacking;
}

Renderer::Readiness Renderer::prepare(std::span<const Quad> quads, int width, Work& work) {
    Readiness readiness = Readiness::Whole;
    for (const Quad& quad : quads)
        if (quad.texture)
            readiness = std::max(readiness, choose(quad, width, &work).readiness);
    return readiness;
}

// The picture itself is made only when what the quad is drawn with needs it.
Renderer::Choice Renderer::choose(const Quad& quad, int width, Work* work) {
    const Texture& texture = *quad.texture;
    const auto uploaded = [](const Texture& picture) { return Texture::Upload::live(picture.upload_); };
    const auto fitted = fittedSize(quad, width);
    if (fitted) {
        if (Texture::Upload* upload = uploaded(texture)) {
            TextureCopy& copy = upload->copyAt(*fitted);
            copy.lastWanted = frame_;
            if (copy.isDone())
                return {copy.texture.get(), upload->opaque};
        }
        if (work && make(texture, *work) && fit(texture, *fitted, *work))
            return {texture.upload_->copyAt(*fitted).texture.get(), texture.upload_->opaque};
    } else if (work) {
        make(texture, *work);
    }

    Texture::Upload* upload = uploaded(texture);
    if (upload && upload->hasPicture()) {
        const std::size_t halvings = fitted ? 0 : halvingsFor(quad);
        if (work && halvings > 0)
            halve(texture, halvings, *work);
        upload->lastDrawnWhole = frame_;
        const std::size_t level = std::min(halvings, upload->levels.size() - 1);
        return {upload->levels[level].get(), upload->opaque,
                fitted             ? Readiness::LooksWhole
                : level < halvings ? Readiness::WithStandIns
                                   : Readiness::Whole};
    }
    // Until the picture itself is made again, as after a resize, a copy of it at another size stands in: it
    // is the whole picture, so any part of the picture is found in it where it is in the picture.
    if (upload) {
        const auto done = std::ranges::find_if(upload->fitted, &TextureCopy::isDone);
        if (done != upload->fitted.end()) {
            done->lastWanted = frame_;
            return {done->texture.get(), upload->opaque, Readiness::WithStandIns};
        }
    }
    for (const Texture* standIn = texture.standIn_; standIn; standIn = standIn->standIn_)
        if (const Texture::Upload* upload = uploaded(*standIn); upload && upload->hasPicture())
            return {upload->levels.front().get(), upload->opaque, Readiness::WithStandIns};
    // Also while its pixels are decoded again for the next try, which waiting for would hold the frames.
    if (upload && upload->refusedInFrame != 0)
        return {nullptr, false, Readiness::Refused};
    return {nullptr, false, Readiness::Lacking};
}

bool Renderer::isResting(const Texture::Upload& upload) const {
    return upload.refusedInFrame != 0 && frame_ - upload.refusedInFrame < kFramesToRestAfterRefusal;
}

bool Renderer::make(const Texture& texture, Work& work) {
    if (!Texture::Upload::live(texture.upload_)) {
        texture.upload_ = std::make_shared<Texture::Upload>();
        texture.upload_->renderer = renderer_;
    }
    Texture::Upload& upload = *texture.upload_;
    if (upload.hasPicture())
        return true;
    if (isResting(upload))
        return false;

    const PixelSize size = texture.pixelSize();
    if (const Canvas* recording = texture.recording()) {
        // Its own pictures first, for they may need drawing into targets of their own. A recording never
        // changes, so it is made of nothing that stands in for another, nor without a picture that the card
        // refused: it waits as long as that picture does, and so is drawn as refused too.
        if (const Readiness parts = prepare(recording->quads(), size.width, work);
            parts > Readiness::LooksWhole && !work.waits()) {
            if (parts == Readiness::Refused)
                upload.refusedInFrame = frame_;
            return false;
        }
        // Its texture is made once its pictures are ready, not before, for their decoded pixels would be held
        // beside it; and drawn into once the frame has the time. A recording at the same size that it stands
        // in for gives its own instead, which saves making one.
        const Texture* standIn = texture.standIn_;
        const bool takesOver = !upload.unfinished && standIn && standIn->recording() &&
                               standIn->pixelSize() == size && standIn->isOnGraphicsCard() &&
                               standIn->upload_->levels.size() == 1 && standIn->upload_->levels.front();
        if (takesOver) {
            upload.unfinished = std::move(standIn->upload_->levels.front());
            standIn->upload_.reset();
        } else if (!upload.unfinished) {
            if (!work.mayMake(bytesOf(size)))
                return false;
            const auto start = Clock::now();
            upload.unfinished = newTexture(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
            if (!upload.unfinished) {
                upload.refusedInFrame = frame_;
                return false;
            }
            work.made(bytesOf(size), start);
            if (!work.mayMake(bytesOf(size)))
                return false;
        }
        const auto start = Clock::now();
        {
            const DrawingInto into(renderer_.get(), upload.unfinished.get());
            clear(recording->background());
            draw(recording->quads(), size.width, {});
        }
        upload.levels.push_back(std::move(upload.unfinished));
        upload.refusedInFrame = 0;
        texture.standIn_ = nullptr;
        work.made(bytesOf(size), start);
        return true;
    }

    if (work.waits() ? !texture.awaitPixels(*work.waitsUntil) : !texture.hasPixels()) {
        work.awaited.push_back(&texture);
        return false;
    }
    if (!work.mayMake(bytesOf(size)))
        return false;
    const auto start = Clock::now();
    // The pixels go either way: they would be held for as long as the card refuses, which may be for want of
    // memory, and are decoded again for the next try.
    const Texture::Pixels pixels = texture.takePixels();
    upload.opaque = pixels.opaque;
    TexturePointer uploaded = newTexture(renderer_.get(), pixels.image.size(), SDL_TEXTUREACCESS_STATIC);
    if (!uploaded) {
        upload.refusedInFrame = frame_;
        return false;
    }
    SDL_UpdateTexture(uploaded.get(), nullptr, pixels.image.data(), pixels.image.pitch());
    upload.levels.push_back(std::move(uploaded));
    upload.refusedInFrame = 0;
    texture.standIn_ = nullptr;
    work.made(bytesOf(size), start);
    return true;
}

// The copy is drawn from the picture itself, a band at a time, and each band just as drawing the whole at
// once would draw it.
bool Renderer::fit(const Texture& texture, PixelSize size, Work& work) {
    Texture::Upload& upload = *texture.upload_;
    TextureCopy* copy = &upload.copyAt(size);
    copy->lastWanted = frame_;
    if (copy->isDone())
        return true;
    if (!upload.hasPicture() || isResting(upload))
        return false;
    if (!copy->texture) {
        if (!work.mayMake(bytesOf(size)))
            return false;
        const auto start = Clock::now();
        copy->texture = newTexture(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
        if (!copy->texture) {
            std::erase_if(upload.fitted, [&](const TextureCopy& failed) { return &failed == copy; });
            upload.refusedInFrame = frame_;
            return false;
        }
        upload.refusedInFrame = 0;
        work.made(bytesOf(size), start);
        if (std::ranges::none_of(withCopies_,
                                 [&](const auto& held) { return held.lock() == texture.upload_; }))
            withCopies_.push_back(texture.upload_);
    }
    const int bandRows = std::max(1, static_cast<int>(kBandBytes / bytesOf({size.width, 1})));
    while (!copy->isDone()) {
        const SDL_Rect band{0, copy->rowsDone, size.width, std::min(bandRows, size.height - copy->rowsDone)};
        const std::size_t bytes = bytesOf({band.w, band.h});
        if (!work.mayMake(bytes))
            return false;
        const auto start = Clock::now();
        copyInto(renderer_.get(), upload.levels.front().get(), copy->texture.get(), &band);
        copy->rowsDone += band.h;
        work.made(bytes, start);
    }
    return true;
}

bool Renderer::halve(const Texture& texture, std::size_t halvings, Work& work) {
    Texture::Upload& upload = *texture.upload_;
    auto& levels = upload.levels;
    while (levels.size() <= halvings) {
        if (isResting(upload))
            return false;
        const PixelSize larger = sizeOf(levels.back().get());
        const PixelSize size{(larger.width + 1) / 2, (larger.height + 1) / 2};
        if (!work.mayMake(2 * bytesOf(size)))
            return false;
        const auto start = Clock::now();
        TexturePointer half = newTexture(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
        if (!half) {
            upload.refusedInFrame = frame_;
            return false;
        }
        upload.refusedInFrame = 0;
        copyInto(renderer_.get(), levels.back().get(), half.get());
        levels.push_back(std::move(half));
        work.made(2 * bytesOf(size), start);
    }
    return true;
}

// A copy at a size that the frame did not draw goes, and so does the picture itself once only its copies
// are drawn.
void Renderer::letGoOfWhatWasNotDrawn(std::span<const Quad> quads) {
    bool freed = false;
    for (const Quad& quad : quads) {
        Texture::Upload* live = quad.texture ? Texture::Upload::live(quad.texture->upload_) : nullptr;
        if (!live)
            continue;
        Texture::Upload& upload = *live;
        const auto unwanted = [&](const TextureCopy& copy) { return copy.lastWanted != frame_; };
        freed |= std::ranges::any_of(upload.fitted,
                                     [&](const TextureCopy& copy) { return unwanted(copy) && copy.texture; });
        std::erase_if(upload.fitted, unwanted);
        const bool onlyCopiesDrawn =
            !upload.fitted.empty() && std::ranges::all_of(upload.fitted, &TextureCopy::isDone);
        if (upload.hasPicture() && upload.lastDrawnWhole != frame_ && onlyCopiesDrawn) {
            upload.levels.clear();
            freed = true;
        }
    }
    // Now rather than later, so that the picture is not held beside the textures that the next frames make,
    // such as the recording of a scene that fades in.
    if (freed)
        freeDeletedTextures();
}

// A picture that no frame draws, such as that of a hidden node, keeps its copies a while, in case it is
// shown again as it was; a cross-fade, say, shows the next scene's pictures in its own picture of that scene
// before it draws them itself. A copy that the screen shows stays however long the screen holds still, or
// the frame that ends the stillness, such as a chat bubble's, would wait for the backdrop's picture to be
// decoded and uploaded again, and hold the decoded pixels, the picture and the copy at once.
void Renderer::letGoOfCopiesLongNotDrawn() {
    const auto longNotDrawn = [&](const TextureCopy& copy) {
        return copy.lastWanted < shownFrame_ && frame_ - copy.lastWanted > kFramesToKeepCopiesNotDrawn;
    };
    bool freed = false;
    std::erase_if(withCopies_, [&](const std::weak_ptr<Texture::Upload>& held) {
        const std::shared_ptr<Texture::Upload> upload = held.lock();
        if (!Texture::Upload::live(upload))
            return true;
        freed |= std::erase_if(upload->fitted, longNotDrawn) > 0;
        return upload->fitted.empty();
    });
    if (freed)
        freeDeletedTextures();
}

} // namespace engine
