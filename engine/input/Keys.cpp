/*
 * Keeps a list of receivers without null or duplicates and calls the handler that matches the key
 * on each.
 */
#include "engine/input/Keys.h"

#include <algorithm>

namespace engine {

KeyDispatcher& KeyDispatcher::shared() {
    static auto& dispatcher = *new KeyDispatcher;
    return dispatcher;
}

void KeyDispatcher::add(KeyDelegate* receiver) {
    if (receiver && std::ranges::count(receivers_, receiver) == 0)
        receivers_.push_back(receiver);
}

void KeyDispatcher::remove(KeyDelegate* receiver) {
    std::erase(receivers_, receiver);
}

void KeyDispatcher::press(Key key) {
    const auto notice = key == Key::Back ? &KeyDelegate::onBackKey : &KeyDelegate::onMenuKey;
    // Walks a copy, since a handler may change receivers_. The check against the live list skips a
    // receiver removed meanwhile, before its pointer is used.
    for (KeyDelegate* receiver : std::vector(receivers_))
        if (std::ranges::count(receivers_, receiver) > 0)
            (receiver->*notice)();
}

} // namespace engine
