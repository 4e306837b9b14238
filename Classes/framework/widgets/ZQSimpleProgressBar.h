#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

// A background with a bar that fills it from the left. Both are scaled to the given size and centred on
// the node's origin. It starts empty; progress is in per cent.
class ZQSimpleProgressBar : public engine::Node {
public:
    // Null when a sprite is missing.
    static ZQSimpleProgressBar* create(engine::Sprite* background, engine::Sprite* bar, engine::Size size);

    ZQSimpleProgressBar(engine::Sprite& background, engine::Sprite& bar, engine::Size size);

    float getProgress() const { return _fill->percentage(); }
    void setProgress(float percentage) { _fill->setPercentage(percentage); }
    void setProgressAnimated(float percentage, float duration);

    // Fills the bar; with `repeat`, again and again from empty.
    void startAutoProgress(float duration, bool repeat);
    void stopAutoProgress() { _fill->stopAllActions(); }

private:
    engine::Ref<engine::ProgressTimer> _fill;
};
