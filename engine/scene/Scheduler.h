#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

// Runs everything that depends on time. Each frame, in this order: the nodes' actions, the frame calls,
// the functions that other threads posted (EngineThread.h), the nodes' timers. Any of them may add or
// remove any other.
class Scheduler {
public:
    static Scheduler& shared();

    // Calls back once a frame with the frame's time: lower priorities first, equal ones in the order of
    // adding. The owner is kept alive meanwhile and has one call at most; adding another does nothing.
    // A call added during a frame first runs in the next.
    void addFrameCall(Object* owner, int priority, Callback<float> callback);
    void removeFrameCall(const Object* owner);
    bool hasFrameCall(const Object* owner) const;

    void tick(float seconds);

private:
    friend class Node;
    struct FrameCall;

    // Gives the node its turns for as long as it has timers or actions.
    void watch(Node* node);

    std::vector<std::shared_ptr<FrameCall>> frameCalls_;
    std::vector<Weak<Node>> busyNodes_;
};

} // namespace engine
