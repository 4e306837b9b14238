#pragma once

#include "engine/core/Ref.h"
#include "framework/ZQThread.h"

#include <cstdint>
#include <deque>

// Hands objects from any thread to the engine's. It has two first-in-first-out queues: one for the latest
// objects, and one for those that were offered and that nobody took.
//
// Only the engine's thread dequeues, and it never waits: null means that the queue is empty or that a push
// is under way. A dequeued object lives until the end of the frame.
class ZQPool {
public:
    // A full queue drops its oldest object.
    explicit ZQPool(std::size_t capacity = SIZE_MAX) : _latest{capacity}, _untreated{capacity} {}

    void pushLatest(engine::Ref<engine::Object> object) { _latest.push(std::move(object)); }
    engine::Object* dequeueLatest() { return _latest.dequeue(); }

    void pushUnreated(engine::Ref<engine::Object> object) { _untreated.push(std::move(object)); }
    engine::Object* dequeueUntreated() { return _untreated.dequeue(); }

private:
    struct Queue {
        void push(engine::Ref<engine::Object> object);
        engine::Object* dequeue();

        std::size_t capacity;
        std::deque<engine::Ref<engine::Object>> objects;
        ZQMutex mutex;
    };

    Queue _latest;
    Queue _untreated;
};
