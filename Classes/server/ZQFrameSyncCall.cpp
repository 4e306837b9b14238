/*
 * Functions posted from other threads gather in a list behind a mutex, and each update() takes the
 * whole list and runs it.
 */
#include "server/ZQFrameSyncCall.h"

#include "framework/ZQSharedInstance.h"

void ZQFrameSyncCall::call(std::function<void()> fn) {
    ZQFrameSyncScheduler::shared()->addCall(engine::makeRef<ZQFrameSyncCall>(std::move(fn)));
}

ZQFrameSyncScheduler* ZQFrameSyncScheduler::shared() {
    return ZQSharedInstance<ZQFrameSyncScheduler>::get();
}

void ZQFrameSyncScheduler::addCall(engine::Ref<ZQFrameSyncCall> call) {
    if (!call)
        return;
    const ZQScopeLock lock(&_mutex);
    _calls.push_back(std::move(call));
}

void ZQFrameSyncScheduler::update() {
    for (const auto& call : takeCalls())
        call->call();
}

engine::Array<ZQFrameSyncCall> ZQFrameSyncScheduler::takeCalls() {
    const ZQScopeLock lock(&_mutex);
    // The calls run after the lock is released, so one of them may post another, which lands in
    // the emptied list.
    return std::exchange(_calls, {});
}
