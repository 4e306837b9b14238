/*
 * A push waits for the queue's lock while a dequeue only tries it, so a busy queue looks empty for
 * the moment.
 */
#include "framework/ZQPool.h"

void ZQPool::Queue::push(engine::Ref<engine::Object> object) {
    if (!object)
        return;
    const ZQScopeLock lock(&mutex);
    objects.push_back(std::move(object));
    if (objects.size() > capacity)
        objects.pop_front();
}

engine::Object* ZQPool::Queue::dequeue() {
    if (!mutex.tryLock())
        return nullptr;
    engine::Object* oldest = nullptr;
    if (!objects.empty()) {
        // Takes over the queue's reference without releasing it; the autorelease below gives it up
        // later.
        oldest = objects.front().detach();
        objects.pop_front();
    }
    mutex.unlock();
    return oldest ? oldest->autorelease() : nullptr;
}
