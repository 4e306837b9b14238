#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A bar that reveals a sprite's picture from its left edge. It has the sprite's size, is anchored at its
// centre and starts empty.
class ProgressTimer : public Node {
public:
    explicit ProgressTimer(Sprite* sprite);

    float percentage() const { return percentage_; }
    // Held between 0 and 100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
};

} // namespace engine
