#pragma once

#include "engine/graphics/SpriteFrame.h"

namespace engine {

// Frames to be shown one after another, each for the same time.
class Animation : public Object {
public:
    explicit Animation(Array<SpriteFrame> frames = {}, float frameTime = 0)
        : frames_(std::move(frames)), frameTime_(frameTime) {}

    const Array<SpriteFrame>& frames() const { return frames_; }
    void setFrameTime(float seconds) { frameTime_ = seconds; }
    float duration() const { return frameTime_ * static_cast<float>(frames_.size()); }

private:
    Array<SpriteFrame> frames_;
    float frameTime_;
};

} // namespace engine
