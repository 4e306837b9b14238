/*
 * Once a frame, takes errors from the pool and offers each to the delegates registered for its
 * domain until one handles it. Instant errors go first and are then forgotten, while other
 * unhandled errors return to the pool for the next frame. Delegates are held as plain pointers, so
 * their destructor takes them out of every domain.
 */
#include "framework/ZQErrorDispatcher.h"

#include "framework/ZQErrorPool.h"
#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"

#include <algorithm>

ZQErrorDelegate::~ZQErrorDelegate() {
    if (auto* dispatcher = ZQSharedInstance<ZQErrorDispatcher>::existing())
        dispatcher->removeDelegate(this);
}

ZQErrorDispatcher* ZQErrorDispatcher::shared() {
    return ZQSharedInstance<ZQErrorDispatcher>::get();
}

void ZQErrorDispatcher::addDelegate(ZQErrorDelegate* delegate, const char* domain) {
    if (ZQAssert(delegate && domain) && std::ranges::count(_delegates[domain], delegate) == 0)
        _delegates[domain].push_back(delegate);
}

void ZQErrorDispatcher::removeDelegate(ZQErrorDelegate* delegate, const char* domain) {
    if (domain)
        std::erase(_delegates[domain], delegate);
}

void ZQErrorDispatcher::removeDelegate(ZQErrorDelegate* delegate) {
    if (!ZQAssert(delegate))
        return;
    for (auto& [domain, delegates] : _delegates)
        std::erase(delegates, delegate);
}

void ZQErrorDispatcher::update() {
    ZQErrorPool* pool = ZQErrorPool::shared();
    while (ZQError* error = pool->dequeueInstant())
        offer(error);

    // Errors go back only after both loops, because one returned at once would be dequeued again
    // without end. Untreated errors are taken first, so older ones stay ahead.
    std::vector<ZQError*> unhandled;
    for (const auto dequeue : {&ZQErrorPool::dequeueUntreated, &ZQErrorPool::dequeueLatest}) {
        while (ZQError* error = (pool->*dequeue)()) {
            if (!offer(error))
                unhandled.push_back(error);
        }
    }
    for (ZQError* error : unhandled)
        pool->pushUnreated(error);
}

bool ZQErrorDispatcher::offer(ZQError* error) {
    const auto& registered = _delegates[error->getDomain()];
    // Walks a copy because a notice may change the list, and checks the live list so that a
    // delegate removed meanwhile is not called.
    return std::ranges::any_of(std::vector(registered), [&](ZQErrorDelegate* delegate) {
        return std::ranges::count(registered, delegate) > 0 && delegate->onErrorOccur(this, error);
    });
}
