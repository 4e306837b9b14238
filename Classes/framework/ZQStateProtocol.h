#pragma once

#include "engine/core/String.h"

// Lets the holder of an interface keep its object alive, and compare it, without knowing its class.
class ObjectProtocol {
public:
    virtual ~ObjectProtocol() = default;

    virtual void release() {}
    virtual void retain() {}
    virtual engine::Object* autorelease() { return nullptr; }
    virtual engine::Object* copy() const { return nullptr; }
    virtual int retainCount() const { return -1; }
    virtual bool isEqual(const engine::Object*) const { return false; }
};

// A state of a ZQStateMachine. Each notice names the other state involved, or null when there is none; the
// context is whatever the caller of the stack operation passed.
class ZQStateProtocol : public ObjectProtocol {
public:
    virtual engine::String* name() = 0;

    virtual void onStateEnter(engine::String* /*from*/, engine::Object* /*context*/) {}
    virtual void onStateSuspend(engine::String* /*to*/) {}
    virtual void onStateResume(engine::String* /*from*/, engine::Object* /*context*/) {}
    virtual void onStateLeave(engine::String* /*to*/) {}
};
