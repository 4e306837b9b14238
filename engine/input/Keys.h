#pragma once

#include <memory>
#include <vector>

namespace engine {

enum class Key { Back, Menu };

class KeyDelegate {
public:
    KeyDelegate() = default;
    KeyDelegate(const KeyDelegate&) = delete;
    KeyDelegate& operator=(const KeyDelegate&) = delete;
    virtual ~KeyDelegate() = default;

    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    // Expires when the receiver is destroyed. Locking it does not keep the receiver alive.
    std::weak_ptr<KeyDelegate> weakKeyDelegate() {
        if (!self_)
            self_.reset(this, [](KeyDelegate*) {});
        return self_;
    }

private:
    std::shared_ptr<KeyDelegate> self_;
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
