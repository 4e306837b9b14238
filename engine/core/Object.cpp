#include "engine/core/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};

// Never destroyed, so that objects which outlive main() can still use it.
std::vector<Object*>& releasePool() {
    static auto& pool = *new std::vector<Object*>;
    return pool;
}

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

void Object::release() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Destructors may take and drop handles to the dying object, which must not free it again.
    references_ = std::numeric_limits<int>::max() / 2;
    lifeline_.reset();
    delete this;
}

Object* Object::autorelease() {
    releasePool().push_back(this);
    return this;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

std::weak_ptr<void> Object::lifeline() const {
    if (!lifeline_)
        lifeline_ = std::make_shared<char>();
    return lifeline_;
}

void drainReleasePool() {
    while (!releasePool().empty())
        for (Object* object : std::exchange(releasePool(), {}))
            object->release();
}

} // namespace engine
