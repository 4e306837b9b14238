/*
 * Runs update() through a scheduler frame call keyed by the dispatcher itself, so the running
 * state needs no flag here.
 */
#include "framework/ZQFrameDispatcher.h"

#include "engine/scene/Scheduler.h"

void ZQFrameDispatcher::startDispatch() {
    engine::Scheduler::shared().addFrameCall(this, 0, [this] { update(); });
}

void ZQFrameDispatcher::stopDispatch() {
    engine::Scheduler::shared().removeFrameCall(this);
}

bool ZQFrameDispatcher::isDispatching() const {
    return engine::Scheduler::shared().hasFrameCall(this);
}
