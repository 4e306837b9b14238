#pragma once

#include "engine/core/Ref.h"

#include <functional>

// A member function to be called on an engine object: `&HallScene::onDialogEvent`, or nullptr for none.
// The function may declare an object argument as the class that it is known to be.
template <class... Arguments>
class ZQSelector {
public:
    ZQSelector(std::nullptr_t = nullptr) {}

    template <class Target, class... Parameters>
    ZQSelector(void (Target::*member)(Parameters...)) {
        if (member)
            _call = [member](engine::Object* target, Arguments... arguments) {
                (static_cast<Target*>(target)->*member)(static_cast<Parameters>(arguments)...);
            };
    }

    explicit operator bool() const { return static_cast<bool>(_call); }

    // Keeps the target alive during the call. False when there is no target or no function.
    bool perform(engine::Ref<engine::Object> target, Arguments... arguments) const {
        const auto call = _call; // The function may replace this selector.
        if (!target || !call)
            return false;
        call(target, arguments...);
        return true;
    }

private:
    std::function<void(engine::Object*, Arguments...)> _call;
};
