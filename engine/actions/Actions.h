#pragma once

#include "engine/actions/Animation.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

#include <cstdint>

// The ready-made actions. All are autoreleased. Those that take a duration take it first, in seconds. The
// moves, scales, skews and fadeTo change at a steady rate from whatever they find when they start; fadeIn and
// progressTo start where their comments say, tween hands the steady progress to its function, delay changes
// nothing, and an animation takes its own frames' time:
//     card->runAction(actions::sequence({actions::delay(0.3f), actions::moveTo(0.1f, {360, 0})}));
namespace engine::actions {

TimedAction* moveTo(float duration, Point position);
TimedAction* moveBy(float duration, Point distance);
TimedAction* scaleTo(float duration, float x, float y);
TimedAction* skewTo(float duration, float x, float y);
TimedAction* fadeTo(float duration, std::uint8_t opacity);
// From invisible to opaque.
TimedAction* fadeIn(float duration);
// For a ProgressTimer. A bar that is full starts again from empty.
TimedAction* progressTo(float duration, float percentage);
// For a Sprite, which keeps the last frame.
TimedAction* animate(Animation* animation);

// Any other change, given the progress from 0 to 1.
TimedAction* tween(float duration, std::function<void(float)> change);

TimedAction* delay(float duration);
// Takes no time. The function may stop the action or remove the node.
TimedAction* call(std::function<void()> function);

TimedAction* sequence(const std::vector<TimedAction*>& parts);
Action* repeatForever(TimedAction* action);

} // namespace engine::actions
