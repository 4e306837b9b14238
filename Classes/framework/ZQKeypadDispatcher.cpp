/*
 * Receives the engine's key notices and passes them to the top of the stack, then to the global
 * receivers. Both lists hold weak pointers, so a destroyed receiver leaves an expired entry
 * behind, which is swept out when a receiver is added, when the top is popped and, for the stack,
 * before a key is dispatched. Nothing arrives until startDispatch registers the dispatcher with
 * the engine.
 */
#include "framework/ZQKeypadDispatcher.h"

#include "engine/core/Ref.h"
#include "framework/ZQSharedInstance.h"

#include <algorithm>

using engine::KeyDelegate;

namespace {

using Receiver = std::weak_ptr<KeyDelegate>;

void dropDestroyed(std::vector<Receiver>& receivers) {
    std::erase_if(receivers, [](const Receiver& receiver) { return receiver.expired(); });
}

void append(std::vector<Receiver>& receivers, KeyDelegate* receiver) {
    dropDestroyed(receivers);
    if (receiver)
        receivers.push_back(receiver->weakKeyDelegate());
}

void removeFirst(std::vector<Receiver>& receivers, KeyDelegate* receiver) {
    // Searches from the bottom, so of several entries for one receiver the lowest goes and the
    // upper ones stay.
    const auto found =
        std::ranges::find(receivers, receiver, [](const Receiver& entry) { return entry.lock().get(); });
    if (found != receivers.end())
        receivers.erase(found);
}

void tell(const Receiver& receiver, void (KeyDelegate::*notice)()) {
    if (KeyDelegate* delegate = receiver.lock().get()) {
        // The back key usually pops the very scene that is being told.
        const engine::Ref<engine::Object> alive = dynamic_cast<engine::Object*>(delegate);
        (delegate->*notice)();
    }
}

} // namespace

ZQKeypadDispatcher* ZQKeypadDispatcher::shared() {
    return ZQSharedInstance<ZQKeypadDispatcher>::get();
}

void ZQKeypadDispatcher::pushDelegate(KeyDelegate* receiver) {
    append(_stack, receiver);
}

void ZQKeypadDispatcher::popDelegate(KeyDelegate* receiver) {
    removeFirst(_stack, receiver);
}

void ZQKeypadDispatcher::popDelegate() {
    // Without this the pop could remove an expired entry and leave the living receiver in front.
    dropDestroyed(_stack);
    if (!_stack.empty())
        _stack.pop_back();
}

void ZQKeypadDispatcher::changeDelegate(KeyDelegate* receiver) {
    // On an empty stack this does nothing and the receiver is simply pushed; a null receiver only
    // pops.
    popDelegate();
    pushDelegate(receiver);
}

void ZQKeypadDispatcher::addGlobalDelegate(KeyDelegate* receiver) {
    append(_globals, receiver);
}

void ZQKeypadDispatcher::removeGlobalDelegate(KeyDelegate* receiver) {
    removeFirst(_globals, receiver);
}

void ZQKeypadDispatcher::startDispatch() {
    // The exchange makes a repeated start register only once.
    if (!std::exchange(_dispatching, true))
        engine::KeyDispatcher::shared().add(this);
}

void ZQKeypadDispatcher::stopDispatch() {
    if (std::exchange(_dispatching, false))
        engine::KeyDispatcher::shared().remove(this);
}

void ZQKeypadDispatcher::dispatch(void (KeyDelegate::*notice)()) {
    dropDestroyed(_stack);
    if (!_stack.empty())
        tell(_stack.back(), notice);
    // Iterates over a copy, since a notice may add or remove global receivers. One added meanwhile
    // waits for the next key, and one removed meanwhile is still told of this one if it is alive.
    for (const Receiver& receiver : Receivers(_globals))
        tell(receiver, notice);
}
