#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// A function of one argument that may also be made from a function of none, for the many handlers
// that ignore their sender or their elapsed time. Calling an empty one does nothing.
template <class Argument>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(Function function) requires std::is_invocable_v<Function&, Argument>
        : function_(std::move(function)) {}

    template <class Function>
    Callback(Function function) requires(std::is_invocable_v<Function&> &&
                                         !std::is_invocable_v<Function&, Argument>)
        : function_([function = std::move(function)](Argument) mutable { function(); }) {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Argument argument) const {
        // The function may replace or destroy this callback while it runs.
        if (const auto function = function_)
            function(argument);
    }

private:
    std::function<void(Argument)> function_;
};

} // namespace engine
