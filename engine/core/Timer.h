#pragma once

#include "engine/core/Callback.h"

namespace engine {

// Counts the frame times it is given and calls back when its interval has passed, with the seconds
// since its last call. The first tick only starts the count, because that frame began before the timer.
class Timer {
public:
    enum class Mode { Once, Repeating };

    Timer(float interval, Callback<float> callback, Mode mode = Mode::Once);

    // Calls back at most once. The callback may destroy the timer.
    void advance(float seconds);
    void cancel() { finished_ = true; }
    // True after cancel(), and for a one-shot timer from the start of its callback.
    bool isFinished() const { return finished_; }

private:
    Callback<float> callback_;
    double interval_;
    double remaining_;
    double sinceLastCall_ = 0;
    Mode mode_;
    bool started_ = false;
    bool finished_ = false;
};

// Sums of frame times fall a hair short of round durations; this much short counts as arrived.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace engine
