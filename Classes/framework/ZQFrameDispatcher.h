#pragma once

#include "engine/core/Object.h"

// The base of the dispatchers that empty their queues once a frame, in the order in which they were started.
class ZQFrameDispatcher : public engine::Object {
public:
    // Each does nothing when the dispatcher is in that state already.
    void startDispatch();
    void stopDispatch();
    bool isDispatching() const;

private:
    virtual void update() = 0;
};
