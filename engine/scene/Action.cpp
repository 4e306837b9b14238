/*
 * Turns frame times into a progress that ends at exactly 1, without dividing when the duration is
 * zero.
 */
#include "engine/scene/Action.h"

#include "engine/core/Timer.h"

namespace engine {

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

void TimedAction::step(float seconds) {
    elapsed_ += seconds;
    done_ = elapsed_ + kTimeTolerance >= duration_;
    update(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

} // namespace engine
