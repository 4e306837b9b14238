#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// A handle that keeps its object alive. It converts from and to a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.detach()) {}
    template <class U>
    Ref(Ref<U> other) requires std::is_convertible_v<U*, T*> : object_(other.detach()) {}
    ~Ref() {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller holds, without adding one.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }
    // Hands the reference to the caller.
    T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Makes an object that belongs to the returned handle alone. Unlike create(), safe on any thread.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A list that keeps its objects alive.
template <class T>
using Array = std::vector<Ref<T>>;

// A handle that reads as null once its object is gone. It may be copied on any thread, but is made
// and read on the engine's.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object)
            lifeline_ = static_cast<const Object*>(object)->lifeline();
    }
    Weak(const Ref<T>& ref) : Weak(ref.get()) {}

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

// Wraps a member function of the target, or any other callable, so that calling it does nothing once
// the target is gone, and the target stays alive during the call:
//     bindWeak(this, &ShopLayer::onReply)        bindWeak(this, [this](Error* error) { ... })
template <class T, class Function>
auto bindWeak(T* target, Function function) {
    return
        [ weak = Weak<T>(target), function = std::move(function) ]<class... Args>(Args && ... args) requires(
            std::is_member_pointer_v<Function> ? std::is_invocable_v<const Function&, T*, Args...>
                                               : std::is_invocable_v<const Function&, Args...>) {
        const Ref<T> alive = weak.get();
        if (!alive)
            return;
        if constexpr (std::is_member_pointer_v<Function>)
            std::invoke(function, alive.get(), std::forward<Args>(args)...);
        else
            function(std::forward<Args>(args)...);
    };
}

} // namespace engine
