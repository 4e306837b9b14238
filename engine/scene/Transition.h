#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {

// Given to the director in place of its destination, it brings that scene in gradually. The destination
// enters the stage at the start. At the end the old scene leaves, and then the destination is told that
// its enter transition has ended. Both take touches meanwhile, but the old scene is shown as the screen last
// showed it: told that it has been left, it may already have let go of its nodes.
class Transition : public Scene {
public:
    Transition(float duration, Scene* destination) : duration_(duration), destination_(destination) {}

    float duration() const { return duration_; }
    Scene* destination() const { return destination_; }

    // Records the picture at a progress from 0 to 1, from that of the old scene, which is null before the
    // first scene.
    virtual void compose(Canvas& canvas, const Canvas* origin, float progress) = 0;
    // Whether the picture at that progress shows the origin. Once it does not, it never does again.
    virtual bool showsOrigin(float) const { return true; }
    // The progress at which the destination is first seen; the transition waits there until it is ready.
    virtual float revealsDestinationAt() const { return 0; }

private:
    float duration_;
    Ref<Scene> destination_;
};

// The old scene fades to black, then the new one fades in.
class FadeTransition : public Transition {
public:
    using Transition::Transition;
    void compose(Canvas& canvas, const Canvas* origin, float progress) override;
    bool showsOrigin(float progress) const override { return progress < 0.5f; }
    float revealsDestinationAt() const override { return 0.5f; }
};

// The new scene shows through the old one more and more.
class CrossFadeTransition : public Transition {
public:
    using Transition::Transition;
    void compose(Canvas& canvas, const Canvas* origin, float progress) override;

private:
    Ref<Texture> destinationPicture_;
};

} // namespace engine
