#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Canvas.h"

namespace engine {

// The size of the design area in points until it is set.
inline constexpr Size kFirstDesignSize{800, 480};

// What the pictures and the scenes ask of the screen that shows them. The view, which stands above them,
// is the one screen and takes its place here when it is made.
class Screen {
public:
    // Null until the view is made.
    static Screen* shared();

    // In points: the design area that is shown whole in the window.
    virtual Size designSize() const = 0;
    // Frees the pixels of the pictures that are not on the screen, such as those of a covered scene.
    virtual void unloadHiddenPictures() const = 0;
    // The same for those that the picture does not show.
    virtual void unloadAllBut(const Canvas& shown) const = 0;
    // An empty picture the size of the frame, on which to record what it would show.
    virtual Canvas newFrame() const = 0;
    // Makes a frame's share of what drawing the picture needs ready, before it is shown: a larger share than
    // a frame's own, the most while the screen holds still. Says whether it can be shown as it will look, as
    // it always can without a window.
    virtual bool prepareToShow(const Canvas& picture) = 0;
    // Has the next frame drawn even if nothing changed.
    virtual void invalidate() = 0;

protected:
    Screen();
    ~Screen();
};

} // namespace engine
