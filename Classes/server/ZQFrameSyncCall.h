#pragma once

#include "engine/core/Ref.h"
#include "framework/ZQFrameDispatcher.h"
#include "framework/ZQThread.h"

// A function on its way to the engine's thread.
class ZQFrameSyncCall : public engine::Object {
public:
    // Posts the function. Any thread may call this once the engine's has made the ZQFrameSyncScheduler.
    static void call(std::function<void()> fn);

    explicit ZQFrameSyncCall(std::function<void()> fn) : _fn(std::move(fn)) {}

    void call() const { _fn(); }

private:
    std::function<void()> _fn;
};

// Runs the posted calls once a frame, in posting order. A call posted meanwhile waits for the next frame.
class ZQFrameSyncScheduler : public ZQFrameDispatcher {
public:
    static ZQFrameSyncScheduler* shared();
    ZQFrameSyncScheduler() { startDispatch(); }

    void addCall(engine::Ref<ZQFrameSyncCall> call);

private:
    void update() override;
    engine::Array<ZQFrameSyncCall> takeCalls();

    engine::Array<ZQFrameSyncCall> _calls;
    ZQMutex _mutex;
};
