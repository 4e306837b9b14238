#include "room/online/TimeOutInGame.h"

#include "engine/core/String.h"

using namespace engine;

namespace {

constexpr std::string_view TickTimer = "tick";
constexpr std::string_view StoppedText = "00";
constexpr float FontSize = 40;
// The dial lies a little below the middle of the picture.
constexpr Point DialShift{0, -5};

} // namespace

TimeOutInGame* TimeOutInGame::create(int seconds, bool countUp) {
    return engine::create<TimeOutInGame>(seconds, countUp);
}

void TimeOutInGame::initTime(int seconds, bool up) {
    face = add<Sprite>({.anchor = anchor::BottomLeft}, "room_clock.png");
    label = face->add<Label>({.at = face->contentSize().at(0.5F, 0.5F) + DialShift, .color = colors::Black},
                             StoppedText, FontSize);
    nowTime = beginTime = seconds;
    countUp = up;
}

void TimeOutInGame::startTime() {
    nowTime = beginTime;
    schedule(TickTimer, 1, [this] { TimeUpdate(); });
}

void TimeOutInGame::stopTime() {
    label->setText(StoppedText);
    unschedule(TickTimer);
}

void TimeOutInGame::setNowTime(int seconds) {
    nowTime = seconds;
    label->setText(format("%02d", nowTime));
}

void TimeOutInGame::TimeUpdate() {
    setNowTime(nowTime + (countUp ? 1 : -1));
    if (nowTime >= 0)
        return;
    stopTime();
    if (callback)
        callback();
}
