#include "engine/actions/Actions.h"

#include "engine/core/Timer.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::actions {
namespace {

using Change = std::function<void(float progress)>;

// Looks at its node as it starts, and from that makes the change which it then applies frame by frame.
class Tween : public TimedAction {
public:
    using Plan = std::function<Change(Node&)>;

    Tween(float duration, Plan plan) : TimedAction(duration), plan_(std::move(plan)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        change_ = plan_(*target);
    }
    void update(float progress) override {
        if (target() && change_)
            change_(progress);
    }
    Tween* copy() const override { return create<Tween>(duration(), plan_); }

private:
    Plan plan_;
    Change change_;
};

class Sequence : public TimedAction {
public:
    explicit Sequence(const std::vector<TimedAction*>& parts)
        : TimedAction(std::transform_reduce(parts.begin(), parts.end(), 0.0f, std::plus(),
                                            std::mem_fn(&TimedAction::duration))),
          parts_(parts.begin(), parts.end()) {}

    void start(Node* target) override {
        TimedAction::start(target);
        current_ = 0;
        currentStart_ = 0;
    }

    // One long frame may finish several parts, and any of them may stop the sequence.
    void update(float progress) override {
        while (target() && current_ < parts_.size()) {
            TimedAction& part = *parts_[current_];
            if (!part.target())
                part.start(target());
            const float time = std::max(progress * duration() - currentStart_, 0.0f);
            if (progress < 1 && time + kTimeTolerance < part.duration()) {
                part.update(time / part.duration());
                return;
            }
            part.update(1);
            part.stop();
            currentStart_ += part.duration();
            ++current_;
        }
    }

    void stop() override {
        if (current_ < parts_.size())
            parts_[current_]->stop();
        TimedAction::stop();
    }

    Sequence* copy() const override {
        std::vector<TimedAction*> copies;
        for (const TimedAction* part : parts_)
            copies.push_back(part->copy());
        return create<Sequence>(copies);
    }

private:
    Array<TimedAction> parts_;
    std::size_t current_ = 0;
    float currentStart_ = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(TimedAction* round) : round_(round) {}

    void start(Node* target) override {
        Action::start(target);
        round_->start(target);
        elapsed_ = 0;
    }

    void step(float seconds) override {
        round_->step(seconds);
        elapsed_ += seconds;
        if (!target() || !round_->isDone())
            return;
        round_->stop();
        round_->start(target());
        // The next round begins where this one ended, not where the frame did.
        const double length = round_->duration();
        elapsed_ = length > 0 ? std::fmod(std::max(elapsed_ - length, 0.0), length) : 0;
        if (length > 0)
            round_->step(static_cast<float>(elapsed_));
    }

    bool isDone() override { return false; }
    void stop() override {
        round_->stop();
        Action::stop();
    }
    RepeatForever* copy() const override { return create<RepeatForever>(round_->copy()); }

private:
    Ref<TimedAction> round_;
    double elapsed_ = 0;
};

float mix(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Point mix(Point from, Point to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

Change moving(Node& node, Point to) {
    return [&node, from = node.position(), to](float t) { node.setPosition(mix(from, to, t)); };
}

Change fading(Node& node, float from, float to) {
    return [&node, from, to](float t) {
        node.setOpacity(static_cast<std::uint8_t>(std::lround(mix(from, to, t))));
    };
}

} // namespace

TimedAction* moveTo(float duration, Point position) {
    return create<Tween>(duration, [=](Node& node) { return moving(node, position); });
}

TimedAction* moveBy(float duration, Point distance) {
    return create<Tween>(duration, [=](Node& node) { return moving(node, node.position() + distance); });
}

TimedAction* scaleTo(float duration, float x, float y) {
    return create<Tween>(duration, [=](Node& node) -> Change {
        return [&node, x, y, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
            node.setScale(mix(fromX, x, t), mix(fromY, y, t));
        };
    });
}

TimedAction* skewTo(float duration, float x, float y) {
    return create<Tween>(duration, [=](Node& node) -> Change {
        return [&node, x, y, fromX = node.skewX(), fromY = node.skewY()](float t) {
            node.setSkewX(mix(fromX, x, t));
            node.setSkewY(mix(fromY, y, t));
        };
    });
}

TimedAction* fadeTo(float duration, std::uint8_t opacity) {
    return create<Tween>(duration, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

TimedAction* fadeIn(float duration) {
    return create<Tween>(duration, [](Node& node) {
        node.setOpacity(0);
        return fading(node, 0, 255);
    });
}

TimedAction* progressTo(float duration, float percentage) {
    return create<Tween>(duration, [=](Node& node) -> Change {
        auto* bar = dynamic_cast<ProgressTimer*>(&node);
        if (!bar)
            return {};
        const float from = bar->percentage() == 100 ? 0 : bar->percentage();
        return [=](float t) { bar->setPercentage(mix(from, percentage, t)); };
    });
}

TimedAction* animate(Animation* animation) {
    return create<Tween>(animation->duration(), [frames = animation->frames()](Node& node) -> Change {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty())
            return {};
        sprite->setFrame(frames.front());
        return [sprite, frames](float t) {
            const auto index =
                static_cast<std::size_t>(t * static_cast<float>(frames.size()) + kTimeTolerance);
            sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
        };
    });
}

TimedAction* tween(float duration, std::function<void(float)> change) {
    return create<Tween>(duration, [change = std::move(change)](Node&) { return change; });
}

TimedAction* delay(float duration) {
    return tween(duration, {});
}

TimedAction* call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](float) { function(); });
}

TimedAction* sequence(const std::vector<TimedAction*>& parts) {
    return create<Sequence>(parts);
}

Action* repeatForever(TimedAction* action) {
    return create<RepeatForever>(action);
}

} // namespace engine::actions
