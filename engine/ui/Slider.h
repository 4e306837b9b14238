#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ProgressTimer;
class Sprite;

// A value from 0 to 1, chosen along a track. It is placed by its centre, starts at 0, and takes and
// swallows touches at priority 0.
class Slider : public Layer {
public:
    Slider(std::string_view trackFile, std::string_view progressFile, std::string_view thumbFile);

    float value() const { return value_; }
    // Held between 0 and 1. Calls the handler, as a touch does.
    void setValue(float value);
    // Narrows the values that a touch can choose.
    void setTouchRange(float least, float most);

    // Takes the new value, or nothing.
    void setHandler(Callback<float> handler) { handler_ = std::move(handler); }

    void setEnabled(bool enabled);

    // The middle of the thumb at a value, in the slider's own space.
    Point thumbPosition(float value) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Sprite* track_;
    ProgressTimer* progress_;
    Sprite* thumb_;
    Callback<float> handler_;
    float value_ = 0;
    float leastByTouch_ = 0;
    float mostByTouch_ = 1;
    bool enabled_ = true;
};

} // namespace engine
