#include "framework/ZQSharedInstance.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Scheduler.h"

#include <map>

namespace {

using Destroy = void (*)();

struct Registry : engine::Object {
    Registry() {
        engine::notifications::subscribe(this, engine::notifications::kStageCleared,
                                         [this] { destroyAll(); });
    }

    // A destructor may bring an instance back, which then gets another turn.
    void destroyAll() {
        engine::drainReleasePool();
        while (const Destroy destroy = takeNext()) {
            destroy();
            engine::drainReleasePool();
        }
    }

    Destroy takeNext() {
        const std::scoped_lock lock(mutex);
        return instances.empty() ? nullptr : instances.extract(instances.begin()).mapped();
    }

    std::recursive_mutex mutex;
    std::multimap<ZQTeardown, Destroy> instances;
};

Registry& registry() {
    // Never destroyed: worker threads may use the instances while the process exits.
    static auto* const instance = new Registry;
    return *instance;
}

// Subscribing is for the engine's thread alone, so it is done before there are others.
[[maybe_unused]] const Registry& subscribedAtLoad = registry();

} // namespace

std::recursive_mutex& ZQSharedInstances::mutex() {
    return registry().mutex;
}

void ZQSharedInstances::enlist(ZQTeardown order, void (*destroy)()) {
    registry().instances.emplace(order, destroy);
}

void ZQSharedInstances::dismiss(engine::Object* object) {
    engine::Scheduler::shared().removeFrameCall(object);
    object->release();
}
