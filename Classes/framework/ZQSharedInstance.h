#pragma once

#include "engine/core/Object.h"

#include <atomic>
#include <mutex>
#include <type_traits>

// When the director is reset at the end of a run, the single instances are destroyed in this order, and the
// next run starts with new ones.
enum class ZQTeardown { Scenes, Threads, Services };

class ZQSharedInstances {
protected:
    static std::recursive_mutex& mutex();
    static void enlist(ZQTeardown order, void (*destroy)());
    static void dismiss(engine::Object* object);
};

// The single instance of T, made on first use by whichever thread comes first.
template <class T>
class ZQSharedInstance : ZQSharedInstances {
public:
    static T* get(ZQTeardown order = ZQTeardown::Services) {
        if (T* instance = existing())
            return instance;
        const std::scoped_lock lock(mutex());
        if (!existing()) {
            _instance = new T;
            enlist(order, destroy);
        }
        return existing();
    }

    // Null while there is none.
    static T* existing() { return _instance; }

private:
    static void destroy() {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            dismiss(_instance.exchange(nullptr));
        else
            delete _instance.exchange(nullptr);
    }

    static inline std::atomic<T*> _instance = nullptr;
};
