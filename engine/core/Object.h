#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// A reference-counted object. It starts with one reference, which belongs to whoever made it:
// create() gives that reference to the frame, makeRef() to a Ref. Counting is safe on any thread.
class Object {
public:
    Object();
    // A copy is a new object with a count of its own; assignment leaves the count alone.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    void retain() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release();
    // Gives up one reference when the current frame ends. Engine thread only.
    Object* autorelease();
    int retainCount() const { return references_.load(); }

    // An autoreleased copy, or null for classes that cannot be copied.
    virtual Object* copy() const { return nullptr; }
    virtual bool isEqual(const Object* other) const { return this == other; }

    // How many objects exist in the process, for finding leaks.
    static std::size_t liveCount();

private:
    template <class>
    friend class Weak;
    std::weak_ptr<void> lifeline() const;

    std::atomic<int> references_{1};
    mutable std::shared_ptr<void> lifeline_;
};

// Gives up the references handed over by autorelease(). The director calls it as each frame ends.
void drainReleasePool();

// Makes an object that lives until the frame ends, and longer if a parent or a Ref takes it.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->Object::autorelease();
    return object;
}

} // namespace engine
