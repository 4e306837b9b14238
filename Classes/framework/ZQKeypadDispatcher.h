#pragma once

#include "engine/core/Object.h"
#include "engine/input/Keys.h"

#include <vector>

// Hands the back and menu keys to the receiver in front, the top of a stack, and then to the global
// receivers. Receivers are not kept alive; one that is destroyed drops out by itself.
class ZQKeypadDispatcher : public engine::Object, public engine::KeyDelegate {
public:
    static ZQKeypadDispatcher* shared();
    ~ZQKeypadDispatcher() override { stopDispatch(); }

    // A receiver may stand on the stack more than once.
    void pushDelegate(engine::KeyDelegate* receiver);
    // Removes the receiver's lowest entry, wherever it stands.
    void popDelegate(engine::KeyDelegate* receiver);
    void popDelegate();
    void changeDelegate(engine::KeyDelegate* receiver);

    void addGlobalDelegate(engine::KeyDelegate* receiver);
    void removeGlobalDelegate(engine::KeyDelegate* receiver);

    void startDispatch();
    void stopDispatch();
    bool isDispatching() const { return _dispatching; }

    void onBackKey() override { dispatch(&KeyDelegate::onBackKey); }
    void onMenuKey() override { dispatch(&KeyDelegate::onMenuKey); }

private:
    using Receivers = std::vector<std::weak_ptr<engine::KeyDelegate>>;

    void dispatch(void (engine::KeyDelegate::*notice)());

    Receivers _stack;
    Receivers _globals;
    bool _dispatching = false;
};
