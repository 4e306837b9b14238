#pragma once

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>

#include <functional>
#include <memory>

namespace practice {

// A one-shot timer. Unlike a bare one it stays silent once cancelled, set anew or destroyed, even when it had
// already run out and its handler was waiting in the queue.
class Alarm {
public:
    explicit Alarm(asio::io_context& io) : _timer(io) {}

    void set(std::chrono::milliseconds delay, std::function<void()> action) {
        _action = std::make_shared<std::function<void()>>(std::move(action));
        _timer.expires_after(delay);
        _timer.async_wait([pending = std::weak_ptr(_action)](std::error_code) {
            if (const auto due = pending.lock())
                (*due)();
        });
    }

    void cancel() {
        _action.reset();
        _timer.cancel();
    }

private:
    asio::steady_timer _timer;
    std::shared_ptr<std::function<void()>> _action;
};

} // namespace practice
