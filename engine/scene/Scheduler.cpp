/*
 * Each tick walks copies of its lists, so whatever it calls may change the originals. The removed
 * flag reaches frame calls that are already in such a copy. Nodes are held weakly: they enter
 * through watch() and leave at the end of a tick, once dead or idle.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/EngineThread.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct Scheduler::FrameCall {
    Ref<Object> owner;
    int priority;
    Callback<float> callback;
    bool removed = false;
};

Scheduler& Scheduler::shared() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::addFrameCall(Object* owner, int priority, Callback<float> callback) {
    if (hasFrameCall(owner))
        return;
    // The place after all equal priorities: a new 0 among -1, 0, 5 goes just before the 5.
    const auto place = std::ranges::upper_bound(frameCalls_, priority, {}, &FrameCall::priority);
    frameCalls_.insert(place, std::make_shared<FrameCall>(FrameCall{owner, priority, std::move(callback)}));
}

void Scheduler::removeFrameCall(const Object* owner) {
    const auto found =
        std::ranges::find_if(frameCalls_, [&](const auto& call) { return call->owner == owner; });
    if (found == frameCalls_.end())
        return;
    // The owner may die with its call, and its destructor may come back here.
    const auto call = *found;
    call->removed = true;
    frameCalls_.erase(found);
}

bool Scheduler::hasFrameCall(const Object* owner) const {
    return std::ranges::any_of(frameCalls_, [&](const auto& call) { return call->owner == owner; });
}

void Scheduler::tick(float seconds) {
    const auto forEachBusyNode = [&](void (Node::*step)(float)) {
        for (const Weak<Node>& weak : std::vector(busyNodes_))
            if (const Ref<Node> node = weak.get())
                (node.get()->*step)(seconds);
    };

    // Copied before the actions run, so that a call added by one of them waits for the next frame.
    const auto calls = frameCalls_;
    forEachBusyNode(&Node::stepActions);
    for (const auto& call : calls)
        if (!call->removed)
            call->callback(seconds);
    engineThread::runPosted();
    forEachBusyNode(&Node::stepTimers);

    std::erase_if(busyNodes_, [](const Weak<Node>& node) { return !node || node->retireIfIdle(); });
}

void Scheduler::watch(Node* node) {
    busyNodes_.emplace_back(node);
}

} // namespace engine
