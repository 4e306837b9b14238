#include "engine/core/Timer.h"

namespace engine {

Timer::Timer(float interval, Callback<float> callback, Mode mode)
    : callback_(std::move(callback)), interval_(interval), remaining_(interval), mode_(mode) {}

void Timer::advance(float seconds) {
    if (finished_)
        return;
    if (std::exchange(started_, true)) {
        remaining_ -= seconds;
        sinceLastCall_ += seconds;
    }
    if (remaining_ > kTimeTolerance)
        return;

    // The overshoot carries over, so a repeating timer does not drift; missed calls are not made up for.
    remaining_ = remaining_ + interval_ > 0 ? remaining_ + interval_ : interval_;
    finished_ = mode_ == Mode::Once;
    callback_(static_cast<float>(std::exchange(sinceLastCall_, 0)));
}

} // namespace engine
