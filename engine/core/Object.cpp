#include "engine/core/Object.h"
#include "engine/core/ObjectCensus.h"

#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <mutex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};

// The list that trackNewObjects() keeps. Each object reads the flag when it is made and when it is destroyed,
// so that a program that keeps no list pays one load.
std::atomic<bool> tracking{false};
struct Tracked {
    std::mutex mutex;
    std::unordered_set<const Object*> objects;
};
Tracked& tracked() {
    static auto& list = *new Tracked;
    return list;
}

std::string readableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

// Never destroyed, so that objects which outlive main() can still use it.
std::vector<Object*>& releasePool() {
    static auto& pool = *new std::vector<Object*>;
    return pool;
}

} // namespace

Object::Object() {
    ++liveObjects;
    if (tracking.load(std::memory_order_relaxed)) {
        const std::lock_guard lock(tracked().mutex);
        tracked().objects.insert(this);
    }
}

Object::~Object() {
    --liveObjects;
    if (tracking.load(std::memory_order_relaxed)) {
        const std::lock_guard lock(tracked().mutex);
        tracked().objects.erase(this);
    }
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

void trackNewObjects() {
    const std::lock_guard lock(tracked().mutex);
    tracked().objects.clear();
    tracking = true;
}

std::map<std::string, std::size_t> liveNewObjects() {
    std::map<std::string, std::size_t> counts;
    const std::lock_guard lock(tracked().mutex);
    for (const Object* object : tracked().objects)
        ++counts[readableName(typeid(*object))];
    return counts;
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
