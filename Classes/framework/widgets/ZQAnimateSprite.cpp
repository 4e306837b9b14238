/*
 * Plays a grid animation once or in a loop and tells listeners when it stops. The stopped flag
 * steers it all: a start needs it set, a stop needs it clear, and a pause sets it too. A single
 * play ends through a call at the end of its sequence, a loop through StopAction() or the timer.
 * Both ways clear the actions and hide the sprite before the callbacks run.
 */
#include "framework/widgets/ZQAnimateSprite.h"

#include "engine/actions/Actions.h"
#include "framework/ZQAnimationHelper.h"

#include <utility>

using namespace engine;

namespace {

// Twenty frames a second: a run of 8 cells takes 0.4 seconds.
constexpr float kFrameTime = 0.05f;
constexpr int kLoopTag = 12345;

} // namespace

ZQAnimateSprite* ZQAnimateSprite::createWithFile(std::string_view file, unsigned columns, unsigned rows,
                                                 int start, int count) {
    auto* sprite = create<ZQAnimateSprite>();
    sprite->InitAnimateSpriteWithFile(file, columns, rows, start, count);
    return sprite;
}

ZQAnimateSprite* ZQAnimateSprite::createWithFrameName(std::string_view frameName, unsigned columns,
                                                      unsigned rows, int start, int count) {
    auto* sprite = create<ZQAnimateSprite>();
    sprite->setAnimation(ZQAnimationHelper::createWithFrameName(frameName, columns, rows, start, count));
    return sprite;
}

bool ZQAnimateSprite::InitAnimateSpriteWithFile(std::string_view file, unsigned columns, unsigned rows,
                                                int start, int count) {
    setAnimation(ZQAnimationHelper::createWithFile(file, columns, rows, start, count));
    return true;
}

void ZQAnimateSprite::setAnimation(Animation* animation) {
    _animation = animation;
    // Needs the new animation in place, as the frame time is stored in it. Init() comes last.
    SetDelayPerUnit(kFrameTime);
    Init();
}

// Ends stopped and hidden whatever the state before: a stopped sprite is started and halted, while
// a running one ignores the start and is just halted. No callback runs.
void ZQAnimateSprite::Init() {
    RunAction(true);
    StopAction(false);
}

void ZQAnimateSprite::RunAction(bool loop) {
    if (!_stopped)
        return;
    setVisible(true);
    // A paused sprite still has its old action, which would otherwise play alongside the new one.
    stopAllActions();

    TimedAction* play = actions::animate(_animation);
    if (loop) {
        Action* forever = actions::repeatForever(play);
        forever->setTag(kLoopTag);
        runAction(forever);
    } else {
        // Only a single play gets the closing call; a sequence behind an endless repeat would
        // never reach it.
        runAction(actions::sequence({play, actions::call([this] { OnActionOverCallfunc(); })}));
    }
    // Clears the stopped flag and lifts a pause left by PauseAction(), under which the new action
    // would stand still.
    ResumeAction();
}

void ZQAnimateSprite::StopAction(bool notify) {
    // Callbacks stay registered in this case and wait for a stop that does take effect.
    if (_stopped)
        return;
    halt();
    if (notify)
        notifyStopped();
}

void ZQAnimateSprite::PauseAction() {
    if (!std::exchange(_stopped, true))
        pause();
}

void ZQAnimateSprite::ResumeAction() {
    if (std::exchange(_stopped, false))
        resume();
}

// Stops with notice when the time is up. If the sprite is stopped or paused by then, nothing
// happens.
void ZQAnimateSprite::SetStopActionWithTime(float seconds) {
    scheduleOnce("stop", seconds, [this](float elapsed) { StopActionWithTime(elapsed); });
}

void ZQAnimateSprite::Register_StopOnceDelegate(Object* target, ZQSelector<Object*> selector,
                                                Object* argument) {
    // An empty selector is dropped here. A target destroyed in the meantime reaches perform() as
    // null.
    if (selector)
        _stopOnceSelectors.push_back(
            [target = Weak<Object>(target), selector, argument = Ref<Object>(argument)] {
                selector.perform(target.get(), argument);
            });
}

void ZQAnimateSprite::StopOnceDelegate(std::function<void()> function) {
    if (function)
        _stopOnceFunctions.push_back(std::move(function));
}

void ZQAnimateSprite::OnActionOverCallfunc() {
    halt();
    notifyStopped();
}

// Leaves the sprite marked as stopped before any callback runs, so a callback can start it again
// with RunAction().
void ZQAnimateSprite::halt() {
    cleanUp();
    _stopped = true;
    setVisible(false);
}

// Selectors run before functions, each kind in the order of registering: a function added first
// still waits for a selector added after it.
void ZQAnimateSprite::notifyStopped() {
    // Taken out first: a callback may register another, for the next stop.
    for (const Callbacks& callbacks :
         {std::exchange(_stopOnceSelectors, {}), std::exchange(_stopOnceFunctions, {})})
        for (const auto& callback : callbacks)
            callback();
}
