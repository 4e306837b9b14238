#pragma once

#include "practice_server/Origin.h"
#include "practice_server/Pace.h"

#include <map>

namespace practice {

// Keeps each origin to a rate, in bounded memory. An origin whose whole burst is back needs no record, so
// such records are swept away when the records are full. While they are full of origins that are all within
// their burst, what comes from any other origin is held back too: that is a flood from many addresses at
// once, and the bound on the records is then also a bound on what the flood gets.
class OriginPace {
public:
    using Clock = Pace::Clock;

    OriginPace(const Rate& rate, size_t maxOrigins) : _rate(rate), _maxOrigins(maxOrigins) {}

    // True, and the event counts, when the origin keeps to the rate.
    bool admit(const Origin& origin, Clock::time_point now = Clock::now()) {
        auto record = _paces.find(origin);
        if (record == _paces.end()) {
            if (_paces.size() >= _maxOrigins)
                sweep(now);
            if (_paces.size() >= _maxOrigins)
                return false;
            record = _paces.emplace(origin, Pace()).first;
        }
        return record->second.admit(_rate, now);
    }

private:
    // A sweep goes through every record, and while they are all within their burst, a flood from many
    // addresses would have one made for each new address. Once an interval is enough: a record that has come
    // to rest since the last sweep waits at most that long to make room.
    void sweep(Clock::time_point now) {
        if (now < _nextSweep)
            return;
        _nextSweep = now + _rate.interval;
        std::erase_if(_paces, [now](const auto& record) { return record.second.isRested(now); });
    }

    const Rate _rate;
    const size_t _maxOrigins;
    std::map<Origin, Pace> _paces;
    Clock::time_point _nextSweep{};
};

} // namespace practice
