#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <functional>

// The clock beside a seat of the online table: a two-digit count that ticks once a second, shown or not.
class TimeOutInGame : public engine::Node {
public:
    TimeOutInGame(int seconds, bool countUp) { initTime(seconds, countUp); }
    static TimeOutInGame* create(int seconds, bool countUp);

    // Counts from the begin value, also when the clock is already running.
    void startTime();
    void stopTime();
    // Takes effect at the next start.
    void setNewBeginTime(int seconds) { beginTime = seconds; }
    // Called one second after the count has reached 0.
    void setClockDelegate(std::function<void()> onEnd) { callback = std::move(onEnd); }

    void setNowTime(int seconds);
    int getNowTime() const { return nowTime; }

private:
    void initTime(int seconds, bool up);
    void TimeUpdate();

    std::function<void()> callback;
    engine::Sprite* face = nullptr;
    engine::Label* label = nullptr;
    int beginTime = 0;
    int nowTime = 0;
    bool countUp = true;
};
