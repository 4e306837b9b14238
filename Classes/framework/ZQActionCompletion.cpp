/*
 * Passes each step of an action's life to a wrapped action and calls a function once that action
 * is done. The call happens inside isDone, so asking is not free of effects: each further question
 * after the end would call the function again.
 */
#include "framework/ZQActionCompletion.h"

using namespace engine;

ZQActionCompletion* ZQActionCompletion::createWithAction(Action* action, std::function<void()> function) {
    auto* completion = create<ZQActionCompletion>();
    completion->initWithAction(action, std::move(function));
    return completion;
}

void ZQActionCompletion::initWithAction(Action* action, std::function<void()> function) {
    _action = action;
    _function = std::move(function);
}

ZQActionCompletion* ZQActionCompletion::copy() const {
    // The wrapped action is copied too, so that the two completions do not share one action's
    // progress.
    auto* completion = createWithAction(_action ? _action->copy() : nullptr, _function);
    completion->setTag(tag());
    return completion;
}

void ZQActionCompletion::start(Node* target) {
    Action::start(target);
    if (_action)
        _action->start(target);
}

void ZQActionCompletion::step(float seconds) {
    if (_action)
        _action->step(seconds);
}

void ZQActionCompletion::update(float progress) {
    if (_action)
        _action->update(progress);
}

bool ZQActionCompletion::isDone() {
    // With no action to wait for, this is done at once and the function is not called.
    if (!_action)
        return true;
    if (!_action->isDone())
        return false;

    const Ref<Action> alive = this; // The function may stop the node's actions.
    if (_function)
        _function();
    return true;
}

void ZQActionCompletion::stop() {
    if (_action)
        _action->stop();
    Action::stop();
}
