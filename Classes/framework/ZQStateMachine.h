#pragma once

#include "engine/core/Ref.h"
#include "framework/ZQStateProtocol.h"

// A stack of states, which it keeps alive. The top one is active and those below are suspended.
class ZQStateMachine {
public:
    void pushStateWithContext(ZQStateProtocol* state, engine::Object* context);
    void popStateWithContext(engine::Object* context);
    // Does nothing on an empty stack.
    void changeStateWithContext(ZQStateProtocol* state, engine::Object* context);
    void popAllStates();

    ZQStateProtocol* currentState() const { return _stack.empty() ? nullptr : _stack.back().get(); }
    std::size_t count() const { return _stack.size(); }

private:
    engine::Array<ZQStateProtocol> _stack;
};
