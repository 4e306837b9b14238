#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Node;

// Runs everything that depends on time. Each frame, in this order: the nodes' actions, the frame calls,
// the functions posted by other threads, the nodes' timers. Any of them may add or remove any other.
class Scheduler {
public:
    static Scheduler& shared();

    // Calls back once a frame with the frame's time: lower priorities first, equal ones in the order of
    // adding. The owner is kept alive meanwhile and has one call at most; adding another does nothing.
    // A call added during a frame first runs in the next.
    void addFrameCall(Object* owner, int priority, Callback<float> callback);
    void removeFrameCall(const Object* owner);
    bool hasFrameCall(const Object* owner) const;

    // Runs the function on the engine's thread in the next frame. Any thread may call this.
    void post(std::function<void()> function);

    void tick(float seconds);

private:
    friend class Node;
    struct FrameCall;

    // Gives the node its turns for as long as it has timers or actions.
    void watch(Node* node);
    void runPosted();

    std::vector<std::shared_ptr<FrameCall>> frameCalls_;
    std::vector<Weak<Node>> busyNodes_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
