#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something a node does over time; the ready-made ones are in actions/Actions.h. Each frame the node steps
// the action and then asks it once whether it is done; at the first yes it stops and drops it.
class Action : public Object {
public:
    virtual void start(Node* target) { target_ = target; }
    virtual void step(float seconds) = 0;
    // Shows the state at a progress from 0 to 1.
    virtual void update(float /*progress*/) {}
    virtual bool isDone() = 0;
    virtual void stop() { target_ = nullptr; }
    // An autoreleased action that does the same and can run on its own.
    Action* copy() const override = 0;

    // Null unless the action is running.
    Node* target() const { return target_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action of known length, which can be part of a sequence or be repeated.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }

    void start(Node* target) override;
    void step(float seconds) override;
    bool isDone() override { return done_; }
    TimedAction* copy() const override = 0;

private:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace engine
