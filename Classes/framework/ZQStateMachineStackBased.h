/*
 * Narrows the state stack to one interface: inheritance is private, and only calls that neither
 * take nor return a state are passed through as they are. Pushing and changing accept
 * ZQStateStackBasedProtocol alone, which makes the downcast in currentState valid.
 */
#pragma once

#include "framework/ZQLog.h"
#include "framework/ZQStateMachine.h"

class ZQStateStackBasedProtocol : public ZQStateProtocol {};

// The twin of ZQStateMachine for states of an interface of their own.
class ZQStateMachineStackBased : private ZQStateMachine {
public:
    using ZQStateMachine::count;
    using ZQStateMachine::popAllStates;
    using ZQStateMachine::popStateWithContext;

    void pushStateWithContext(ZQStateStackBasedProtocol* state, engine::Object* context) {
        if (ZQAssert(state))
            ZQStateMachine::pushStateWithContext(state, context);
    }

    void changeStateWithContext(ZQStateStackBasedProtocol* state, engine::Object* context) {
        if (ZQAssert(state))
            ZQStateMachine::changeStateWithContext(state, context);
    }

    ZQStateStackBasedProtocol* currentState() const {
        return static_cast<ZQStateStackBasedProtocol*>(ZQStateMachine::currentState());
    }
};
