/*
 * Logs an error's domain and code once, when pushError first queues it; pushUnreated and
 * pushIntantError log nothing.
 */
#include "framework/ZQErrorPool.h"

#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"

ZQErrorPool* ZQErrorPool::shared() {
    return ZQSharedInstance<ZQErrorPool>::get();
}

void ZQErrorPool::pushError(engine::Ref<ZQError> error) {
    ZQLog::warning("error domain:[%s] code:[%d]", error->getDomain(), error->getCode());
    _pool.pushLatest(std::move(error));
}
