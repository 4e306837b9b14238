#pragma once

#include <vector>

namespace engine {

enum class Key { Back, Menu };

class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;

    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

// Hands each key to every registered receiver, in the order of registration.
class KeyDispatcher {
public:
    static KeyDispatcher& shared();

    // Receivers are not kept alive. One added during a key press gets the next; one removed gets no more.
    void add(KeyDelegate* receiver);
    void remove(KeyDelegate* receiver);

    void press(Key key);

private:
    std::vector<KeyDelegate*> receivers_;
};

} // namespace engine
