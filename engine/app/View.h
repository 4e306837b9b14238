#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/DisplayError.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;
class Window;

enum class Surface { OnScreen, OffScreen };

// The window, and the design area that is shown whole in it, with borders where their shapes differ.
// Everything but the drawing itself also works while no window is open.
class View : public Screen {
public:
    static View& shared();

    // In points; 800 × 480 at first.
    Size designSize() const override { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    // In pixels; 1280 × 768 at first. Setting it resizes an open window.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size);

    void setTitle(std::string title) { title_ = std::move(title); }
    // A picture of the assets, for the window's icon.
    void setIcon(std::string file) { icon_ = std::move(file); }

    // The design area in the frame, in pixels from the top left, and how many of them make a point.
    Rect viewport() const;
    float density() const;
    // Between pixels of the frame, from the top left, and world points.
    Point toWorld(Point pixel) const;
    Point toPixel(Point world) const;

    // Opens the window, unless it is open. Throws DisplayError.
    void open(Surface surface = Surface::OnScreen);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Hands the window's waiting events to the dispatchers, the application and the director. A frame that
    // begins with it ends its work on the next scene's pictures, during a change of scene, in time to be
    // drawn.
    void pumpEvents();
    // Draws the director's scene, unless it looks as it did the last time, at the size that the window has as
    // it is drawn, which a resize may have changed since the frame began. A frame that lacks a picture which
    // is still being made is not shown for a while, so that the screen keeps the last one. Says whether the
    // frame on the screen is yet to change: it drew, or it waits for a picture.
    bool drawFrame();
    // Whether the screen keeps an older frame, because the new one lacks a picture that is still being made.
    bool keepsAnOlderFrame() const { return waitingSince_.has_value(); }
    // Frees the pixels of the pictures that are not on the screen, such as those of a covered scene.
    void unloadHiddenPictures() const override;
    void unloadAllBut(const Canvas& shown) const override;
    Canvas newFrame() const override;
    bool prepareToShow(const Canvas& picture) override;
    // Has the next frame drawn even if nothing changed.
    void invalidate() override;
    // Has the picture decoded on a thread and uploaded after a frame is shown, with what is left of the
    // frame's share of such work and none during a change of scene, so that the frame that first shows it
    // takes no longer than another. For large pictures that come on screen at a touch. The caller keeps the
    // picture; one let go is forgotten.
    void prepare(Texture* picture);
    // Whether the picture can be drawn without waiting for it: it is uploaded, or no window is open.
    bool isPrepared(const Texture& picture) const;
    // Frees the picture's pixels after the first frame that does not show it, unless it is prepared again
    // before, and gives up preparing it. For large pictures that are seldom on the screen, such as those of a
    // panel that has closed.
    void releaseWhenHidden(Texture* picture);
    // Draws the scene and reads the whole frame back. The window must be open.
    Image capture();
    // Draws the scene and its message box into a canvas the size of the frame, without showing it. Needs no
    // window.
    Canvas record() const;

private:
    View();
    ~View();

    // Says whether the size changed.
    bool readFrameSize();
    // Says whether the frame was laid out anew.
    bool followWindowSize(Canvas& canvas);
    void prepareWaitingPictures();
    void releaseHiddenPictures(const Canvas& shown);

    Size designSize_ = kFirstDesignSize;
    Size frameSize_{1280, 768};
    std::string title_;
    std::string icon_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Canvas> shown_;
    std::optional<std::chrono::steady_clock::time_point> waitingSince_;
    // When the frame under way began, if it began with pumpEvents().
    std::optional<std::chrono::steady_clock::time_point> frameBegan_;
    std::vector<Weak<Texture>> toPrepare_;
    std::vector<Weak<Texture>> toRelease_;
};

} // namespace engine
