#pragma once

#include "framework/ZQError.h"
#include "framework/ZQPool.h"

// Where any thread drops errors for ZQErrorDispatcher.
class ZQErrorPool {
public:
    static ZQErrorPool* shared();

    // An instant error is offered once, whether or not someone handles it.
    void pushIntantError(engine::Ref<ZQError> error) { _instantPool.pushLatest(std::move(error)); }
    ZQError* dequeueInstant() { return static_cast<ZQError*>(_instantPool.dequeueLatest()); }

    // Any other error is offered every frame until someone does.
    void pushError(engine::Ref<ZQError> error);
    ZQError* dequeueLatest() { return static_cast<ZQError*>(_pool.dequeueLatest()); }
    void pushUnreated(engine::Ref<ZQError> error) { _pool.pushUnreated(std::move(error)); }
    ZQError* dequeueUntreated() { return static_cast<ZQError*>(_pool.dequeueUntreated()); }

private:
    ZQPool _pool;
    ZQPool _instantPool;
};
