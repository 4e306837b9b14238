#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// One finger, or the mouse with its button down. Locations are in world points.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

// Whether a touch that a receiver claims is kept from the receivers after it.
enum class Swallow { No, Yes };

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Returning true claims the touch; only then do its further notices arrive.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

} // namespace engine
