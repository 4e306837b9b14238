#include "engine/app/View.h"

#include "engine/app/MessageBox.h"
#include "engine/app/Window.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

View::View() = default;
View::~View() = default;

View& View::shared() {
    static auto& view = *new View;
    return view;
}

void View::setFrameSize(Size size) {
    size = {std::max(size.width, 1.0f), std::max(size.height, 1.0f)};
    if (std::exchange(frameSize_, size) == size || !window_)
        return;
    if (window_->surface() == Surface::OnScreen) {
        window_->resize(size);
        return;
    }
    // An off-screen surface keeps the size it was made with.
    close();
    open(Surface::OffScreen);
}

float View::density() const {
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect View::viewport() const {
    const Size size{std::round(designSize_.width * density()), std::round(designSize_.height * density())};
    const Point corner = (frameSize_ - size).center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Point View::toWorld(Point pixel) const {
    return Point{pixel.x - viewport().minX(), viewport().maxY() - pixel.y} * (1 / density());
}

Point View::toPixel(Point world) const {
    return {viewport().minX() + world.x * density(), viewport().maxY() - world.y * density()};
}

void View::open(Surface surface) {
    if (window_)
        return;
    window_ = std::make_unique<Window>(*this, surface, title_, icon_);
    readFrameSize();
}

void View::close() {
    invalidate();
    window_.reset();
}

void View::pumpEvents() {
    if (!window_)
        return;
    frameBegan_ = std::chrono::steady_clock::now();
    window_->pumpEvents();
    readFrameSize();
}

bool View::readFrameSize() {
    const PixelSize pixels = window_->renderer().outputSize();
    const Size size{std::max(pixels.width, 1), std::max(pixels.height, 1)};
    return std::exchange(frameSize_, size) != size;
}

namespace {

// How long a frame that lacks a picture may keep the last one on the screen; after that it is shown without
// the picture. Pictures take a few frames.
constexpr std::chrono::milliseconds kLongestWait{300};
// What a frame may spend on making its pictures, beside drawing itself, in the 22 ms that it may take; and
// how long of that it may wait for the pictures that it lacks before it is given up: as long as a small one
// takes.
constexpr Renderer::Share kFrameShare{std::chrono::milliseconds(8), std::chrono::milliseconds(3)};
// While a change of scene waits for the next scene's pictures, a frame may wait for them as they are decoded
// and spend more of its time on them, most of it when it shows nothing new. Where the frame's start is known,
// that work ends this long after it, whatever else the frame did before, so as to leave time for drawing the
// frame, or the first of the next scene should all be ready.
constexpr Renderer::Share kRevealShare{std::chrono::milliseconds(11), std::chrono::milliseconds(11)};
constexpr Renderer::Share kStillRevealShare{std::chrono::milliseconds(14), std::chrono::milliseconds(14)};
constexpr std::chrono::milliseconds kRevealWorkEnds{14};
// A window dragged to a new size may be resized again while a frame is laid out anew for it; after this
// many layouts the frame is drawn as it is.
constexpr int kMostLayouts = 3;

} // namespace

Canvas View::newFrame() const {
    const Size size = viewport().size;
    return {{static_cast<int>(size.width), static_cast<int>(size.height)}, density()};
}

Canvas View::record() const {
    Canvas canvas = newFrame();
    Director::shared().render(canvas);
    renderMessageBox(canvas);
    return canvas;
}

bool View::drawFrame() {
    if (!window_)
        return false;
    Renderer& renderer = window_->renderer();
    Canvas canvas = record();
    releaseHiddenPictures(canvas);
    const bool changed = !shown_ || *shown_ != canvas;
    if (changed) {
        const auto readiness = renderer.prepare(canvas, kFrameShare);
        const auto now = std::chrono::steady_clock::now();
        if (readiness == Renderer::Readiness::Lacking && now - waitingSince_.value_or(now) < kLongestWait) {
            waitingSince_ = waitingSince_.value_or(now);
        } else {
            const bool laidOutAnew = followWindowSize(canvas);
            renderer.draw(canvas, viewport().origin);
            renderer.present();
            const bool whole = readiness == Renderer::Readiness::Whole && !laidOutAnew;
            shown_ = whole ? std::make_unique<Canvas>(std::move(canvas)) : nullptr;
            waitingSince_.reset();
        }
    }
    // After the frame is shown, which thus does not wait for it. The end of a change of scene unloads what
    // is not shown, so nothing is prepared before.
    if (!Director::shared().isChangingScene())
        prepareWaitingPictures();
    renderer.endFrame();
    frameBegan_.reset();
    return changed;
}

// The driver draws a frame at the size that the window has when the frame is first drawn on it, which a
// resize may have changed while the frame was being made: the size is read again just before, and the frame
// laid out anew at a new one, with the pictures of the old size standing in for those not made at the new.
bool View::followWindowSize(Canvas& canvas) {
    bool laidOutAnew = false;
    for (int layouts = 0; layouts < kMostLayouts; ++layouts) {
        window_->followResize();
        if (!readFrameSize())
            break;
        canvas = record();
        laidOutAnew = true;
    }
    return laidOutAnew;
}

bool View::prepareToShow(const Canvas& picture) {
    if (!window_)
        return true;
    Renderer::Share share = shown_ && *shown_ == record() ? kStillRevealShare : kRevealShare;
    if (frameBegan_)
        share.endsBy = *frameBegan_ + kRevealWorkEnds;
    // A backdrop's smaller copy may follow: the frames of the transition have time for it.
    return window_->renderer().prepare(picture, share) <= Renderer::Readiness::LooksWhole;
}

void View::unloadHiddenPictures() const {
    unloadAllBut(record());
}

void View::unloadAllBut(const Canvas& shown) const {
    if (!window_)
        return;
    TextureCache::shared().unloadAllBut(shown);
    window_->renderer().freeDeletedTextures();
}

void View::invalidate() {
    shown_.reset();
}

namespace {

bool holds(const std::vector<Weak<Texture>>& pictures, const Texture* picture) {
    return std::ranges::any_of(pictures, [&](const Weak<Texture>& held) { return held.get() == picture; });
}

void forget(std::vector<Weak<Texture>>& pictures, const Texture* picture) {
    std::erase_if(pictures, [&](const Weak<Texture>& held) { return held.get() == picture; });
}

} // namespace

void View::prepare(Texture* picture) {
    if (!picture || !window_)
        return;
    forget(toRelease_, picture);
    if (!picture->isOnGraphicsCard() && !holds(toPrepare_, picture))
        toPrepare_.emplace_back(picture);
}

bool View::isPrepared(const Texture& picture) const {
    return !window_ || picture.isOnGraphicsCard();
}

void View::releaseWhenHidden(Texture* picture) {
    forget(toPrepare_, picture);
    if (picture && !holds(toRelease_, picture))
        toRelease_.emplace_back(picture);
}

void View::releaseHiddenPictures(const Canvas& shown) {
    std::erase_if(toRelease_, [&](const Weak<Texture>& picture) {
        if (picture && std::ranges::any_of(shown.quads(),
                                           [&](const Quad& quad) { return quad.texture == picture.get(); }))
            return false;
        if (picture)
            picture->unload();
        return true;
    });
}

// Every waiting picture is being decoded at once; those that are ready are uploaded in turn.
void View::prepareWaitingPictures() {
    std::erase_if(toPrepare_, [&](const Weak<Texture>& picture) {
        return !picture ||
               window_->renderer().prepare(*picture, {kFrameShare.work}) == Renderer::Readiness::Whole;
    });
}

Image View::capture() {
    const Canvas canvas = record();
    window_->renderer().drawWhole(canvas, viewport().origin);
    return window_->renderer().readPixels();
}

} // namespace engine
