#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

// The waiting overlay: a turning picture and a caption that take every touch. Despite its name it is a
// layer. At most one is shown, and it goes with the node that it covers.
class ProgressScene : public engine::Layer {
public:
    // Replaces the overlay that is shown, if there is one.
    static void Show(const char* caption, engine::Node* parent);
    static void Hid();
    // Null while none is shown.
    static ProgressScene* shown();

    explicit ProgressScene(std::string_view caption);

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void turn(float seconds);

    std::uint32_t angle = 0;
};
