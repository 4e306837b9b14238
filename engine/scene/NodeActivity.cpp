// A node's timers and actions.

#include "engine/core/Timer.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <string>

namespace engine {

// Made by activity() when first needed and dropped by retireIfIdle(), so a node without timers or
// actions holds only a null pointer. Code that merely asks or cancels checks that pointer instead
// of creating the lists.
struct Node::Activity {
    struct KeyedTimer {
        std::string key;
        Timer timer;

        bool isPending(std::string_view wanted) const {
            // An empty key matches nothing, so timers from the keyless scheduleOnce() never
            // replace one another and cannot be found or cancelled by key.
            return !wanted.empty() && key == wanted && !timer.isFinished();
        }
    };

    void addTimer(std::string_view key, Timer timer) {
        // A key has at most one pending timer: scheduling it again replaces the earlier one. The
        // cancelled entry is not erased here, as stepTimers() may be running.
        cancelTimer(key);
        timers.push_back(std::make_shared<KeyedTimer>(KeyedTimer{std::string(key), std::move(timer)}));
    }

    void cancelTimer(std::string_view key) {
        for (const auto& keyed : timers)
            if (keyed->isPending(key))
                keyed->timer.cancel();
    }

    std::vector<std::shared_ptr<KeyedTimer>> timers;
    Array<Action> actions;
};

Node::Activity& Node::activity() {
    if (!activity_) {
        activity_ = std::make_shared<Activity>();
        // Done once for each new Activity. A second entry in the scheduler's list would step the
        // node twice a frame.
        Scheduler::shared().watch(this);
    }
    return *activity_;
}

// Needs an existing activity_. The answer true makes the scheduler drop its entry, so both go
// together and the next activity() registers afresh.
bool Node::retireIfIdle() {
    if (!activity_->timers.empty() || !activity_->actions.empty())
        return false;
    activity_.reset();
    return true;
}

void Node::schedule(std::string_view key, float interval, Callback<float> callback) {
    activity().addTimer(key, Timer(interval, std::move(callback), Timer::Mode::Repeating));
}

void Node::scheduleOnce(std::string_view key, float delay, Callback<float> callback) {
    activity().addTimer(key, Timer(delay, std::move(callback)));
}

void Node::scheduleOnce(float delay, Callback<float> callback) {
    scheduleOnce({}, delay, std::move(callback));
}

bool Node::isScheduled(std::string_view key) const {
    return activity_ &&
           std::ranges::any_of(activity_->timers, [&](const auto& keyed) { return keyed->isPending(key); });
}

void Node::unschedule(std::string_view key) {
    if (activity_)
        activity_->cancelTimer(key);
}

void Node::unscheduleAll() {
    // The list is emptied before the first cancel(), so the loop walks a list of its own.
    if (activity_)
        for (const auto& keyed : std::exchange(activity_->timers, {}))
            keyed->timer.cancel();
}

void Node::stepTimers(float seconds) {
    // A callback may schedule or cancel, so the loop uses a copy, whose shared pointers also keep
    // a running timer alive. A timer added here gets its first time in the next pass.
    const auto timers = activity_->timers;
    for (const auto& keyed : timers)
        if (isActive())
            keyed->timer.advance(seconds);
    std::erase_if(activity_->timers, [](const auto& keyed) { return keyed->timer.isFinished(); });
}

void Node::runAction(Action* action) {
    // Listed before it starts, so that a stopAction() from within start() already finds it.
    activity().actions.emplace_back(action);
    action->start(this);
}

void Node::stopAction(Action* action) {
    // The list may hold the last reference, and stop() is still to be called after the erasure.
    const Ref<Action> held = action;
    // An action that is not in the list, for instance because it was stopped before, is not
    // stopped again.
    if (activity_ && std::erase(activity_->actions, action) > 0)
        action->stop();
}

void Node::stopAllActions() {
    if (activity_)
        for (Action* action : std::exchange(activity_->actions, {}))
            action->stop();
}

Action* Node::actionByTag(int tag) const {
    if (activity_)
        for (Action* action : activity_->actions)
            if (action->tag() == tag)
                return action;
    return nullptr;
}

std::size_t Node::actionCount() const {
    return activity_ ? activity_->actions.size() : 0;
}

void Node::stepActions(float seconds) {
    const auto isRunning = [this](Action* action) {
        return std::count(activity_->actions.begin(), activity_->actions.end(), action) > 0;
    };
    // The copy still contains actions that an earlier one stopped in this pass, so each is looked
    // up in the live list before its step.
    for (Action* action : Array<Action>(activity_->actions)) {
        if (!isActive() || !isRunning(action))
            continue;
        action->step(seconds);
        // The step may itself have stopped the action, which then needs no second stop.
        if (isRunning(action) && action->isDone())
            stopAction(action);
    }
}

} // namespace engine
