#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

#include <functional>

// Runs another action and calls a function in the frame in which that one finishes. Stopped before then,
// it never calls the function.
class ZQActionCompletion : public engine::Action {
public:
    static ZQActionCompletion* createWithAction(engine::Action* action, std::function<void()> function);
    void initWithAction(engine::Action* action, std::function<void()> function);

    ZQActionCompletion* copy() const override;
    void start(engine::Node* target) override;
    void step(float seconds) override;
    void update(float progress) override;
    bool isDone() override;
    void stop() override;

private:
    engine::Ref<engine::Action> _action;
    std::function<void()> _function;
};
