/*
 * Messages travel through a ZQPool as wrapped copies, and those the dispatcher could not place
 * come back through the untreated queue, which dequeueAll() therefore empties before the latest.
 */
#include "server/ZQProtoPool.h"

#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"

namespace {

using Wrapper = ZQProtoPool::Wrapper;

// The copy makes the queue independent of the caller, such as ZQConnection::receive(), whose
// parsed messages are freed when its loop ends.
engine::Ref<Wrapper> wrapCopy(const MessageLite& message) {
    return engine::makeRef<Wrapper>(copyOfMessage(message));
}

MessageLite* unwrap(engine::Object* wrapper) {
    // The cast holds because only Wrapper objects enter _pool, through wrapCopy() or putBack().
    // Null means that the queue was empty.
    return wrapper ? static_cast<Wrapper*>(wrapper)->obj() : nullptr;
}

} // namespace

ZQProtoPool* ZQProtoPool::shared() {
    return ZQSharedInstance<ZQProtoPool>::get();
}

void ZQProtoPool::pushMessage(const MessageLite* message) {
    if (ZQAssert(message))
        _pool.pushLatest(wrapCopy(*message));
}

void ZQProtoPool::pushUnreatedMessage(const MessageLite* message) {
    if (ZQAssert(message))
        _pool.pushUnreated(wrapCopy(*message));
}

MessageLite* ZQProtoPool::dequeueLatest() {
    return unwrap(_pool.dequeueLatest());
}

MessageLite* ZQProtoPool::dequeueUntreated() {
    return unwrap(_pool.dequeueUntreated());
}

std::vector<Wrapper*> ZQProtoPool::dequeueAll() {
    std::vector<Wrapper*> wrappers;
    for (const auto dequeue : {&ZQPool::dequeueUntreated, &ZQPool::dequeueLatest}) {
        // Counted, so that a receive thread that keeps pushing cannot hold the frame up.
        for (std::size_t taken = 0; taken < kCapacity; ++taken) {
            engine::Object* wrapper = (_pool.*dequeue)();
            if (!wrapper)
                break;
            wrappers.push_back(static_cast<Wrapper*>(wrapper));
        }
    }
    return wrappers;
}
