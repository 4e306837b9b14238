/*
 * Drives a seat's clock with a repeating one-second timer that moves the count, redraws it and
 * reports when it falls below zero.
 */
#include "room/online/TimeOutInGame.h"

#include "engine/core/String.h"

using namespace engine;

namespace {

constexpr std::string_view kTickTimer = "tick";
constexpr std::string_view kStoppedText = "00";
constexpr float kFontSize = 40;
// The dial lies a little below the middle of the picture.
constexpr Point kDialShift{0, -5};

} // namespace

TimeOutInGame* TimeOutInGame::create(int seconds, bool countUp) {
    return engine::create<TimeOutInGame>(seconds, countUp);
}

void TimeOutInGame::initTime(int seconds, bool up) {
    face = add<Sprite>({.anchor = anchor::kBottomLeft}, "room_clock.png");
    label = face->add<Label>({.at = face->contentSize().at(0.5f, 0.5f) + kDialShift, .color = colors::kBlack},
                             kStoppedText, kFontSize);
    nowTime = beginTime = seconds;
    countUp = up;
}

void TimeOutInGame::startTime() {
    // The text is not redrawn until the first tick: a start at 15 shows 14 one second later.
    nowTime = beginTime;
    schedule(kTickTimer, 1, [this] { TimeUpdate(); });
}

void TimeOutInGame::stopTime() {
    // nowTime is kept, so a caller can still read where the count stood.
    label->setText(kStoppedText);
    unschedule(kTickTimer);
}

void TimeOutInGame::setNowTime(int seconds) {
    nowTime = seconds;
    label->setText(format("%02d", nowTime));
}

void TimeOutInGame::TimeUpdate() {
    setNowTime(nowTime + (countUp ? 1 : -1));
    // 0 is still shown for a full second; the tick to -1 ends the count.
    if (nowTime >= 0)
        return;
    // Stopping comes before the callback, so the callback may start the clock again.
    stopTime();
    if (callback)
        callback();
}
