#pragma once

#include <algorithm>
#include <chrono>

namespace practice {

// How often something may happen: a burst at once, and one more for each interval that passes.
struct Rate {
    int burst = 0;
    std::chrono::milliseconds interval{};
};

// Keeps one source of events to a rate; what comes faster is to be dropped.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    bool allows(const Rate& rate, Clock::time_point now = Clock::now()) const {
        return rate.burst > 0 && _full - now <= (rate.burst - 1) * rate.interval;
    }

    // True, and the event counts, when it keeps to the rate.
    bool admit(const Rate& rate, Clock::time_point now = Clock::now()) {
        if (!allows(rate, now))
            return false;
        _full = std::max(_full, now) + rate.interval;
        return true;
    }

    // With the whole burst at hand again, a pace is the same as a new one.
    bool isRested(Clock::time_point now = Clock::now()) const { return _full <= now; }

private:
    // When the whole burst is at hand again.
    Clock::time_point _full{};
};

} // namespace practice
