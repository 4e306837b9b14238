/*
 * Changes a stack of states and tells those concerned in a fixed order: the state that gives way
 * hears first, then the one that takes over, which alone receives the context.
 */
#include "framework/ZQStateMachine.h"

#include "framework/ZQLog.h"

namespace {

// A notice may start another operation, so each one holds the states that it tells.
using HeldState = engine::Ref<ZQStateProtocol>;

engine::String* nameOf(ZQStateProtocol* state) {
    return state ? state->name() : nullptr;
}

} // namespace

void ZQStateMachine::pushStateWithContext(ZQStateProtocol* state, engine::Object* context) {
    if (!ZQAssert(state))
        return;
    const HeldState entering = state;
    const HeldState covered = currentState();
    if (covered)
        covered->onStateSuspend(entering->name());
    // Pushed between the two notices: onStateSuspend still finds the old state on top, and
    // onStateEnter the new one.
    _stack.push_back(entering);
    entering->onStateEnter(nameOf(covered), context);
}

void ZQStateMachine::popStateWithContext(engine::Object* context) {
    const HeldState leaving = currentState();
    if (!leaving)
        return;
    // Unlike in a change, the leaving state is already off the stack when it is told.
    _stack.pop_back();
    const HeldState uncovered = currentState();
    leaving->onStateLeave(nameOf(uncovered));
    if (uncovered)
        uncovered->onStateResume(leaving->name(), context);
}

void ZQStateMachine::changeStateWithContext(ZQStateProtocol* state, engine::Object* context) {
    if (!ZQAssert(state) || _stack.empty())
        return;
    const HeldState entering = state;
    const HeldState leaving = currentState();
    leaving->onStateLeave(entering->name());
    _stack.back() = entering;
    entering->onStateEnter(leaving->name(), context);
}

// With A below B, B leaves, A is resumed with a null context and then leaves too. A state pushed
// by a notice is popped as well.
void ZQStateMachine::popAllStates() {
    while (!_stack.empty())
        popStateWithContext(nullptr);
}
