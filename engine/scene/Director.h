#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <optional>

namespace engine {

class Transition;

// The size of the design area in points, whatever the size of the real window.
Size windowSize();

// Decides which scene is on the stage and runs the frames. Scene changes take effect in the next frame,
// so they may be asked for from any callback.
class Director {
public:
    static Director& shared();

    // Seconds from one frame to the next.
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }

    // Shows a scene, or a Transition to one, in place of the present one, which leaves the stage and is
    // cleaned up. A transition that is overtaken never tells its destination that it has ended.
    // Pushed scenes stay on top: the new scene is then shown when they have been popped.
    void replaceScene(Scene* scene);
    // Shows the first scene, and revives a director that has ended.
    void runScene(Scene* scene);
    // Lays a scene over the present one, which leaves the stage but keeps its timers and actions.
    void pushScene(Scene* scene);
    // Takes the last pushed scene away; the one below enters the stage again.
    void popScene();

    // The scene on the stage; during a transition, its destination.
    Scene* runningScene() const { return running_; }
    std::size_t sceneCount() const { return stack_.size(); }
    // True from the request for a scene until its transition has ended.
    bool isChangingScene() const;
    // From 0 to 1 during a transition, and 1 without one.
    float transitionProgress() const;

    // While stopped, frames do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Ends the application's loop. The next frame takes every scene off the stage and lets go of it.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // One frame of the given length: the scheduler's tick, scene changes, then the release pool.
    void advance(float seconds);
    // Carries out a pending scene change now instead of in the next frame. Not for use inside callbacks.
    void showRequestedScene();
    // Records what is on the stage. The last picture recorded is kept until the next scene change, which
    // begins from it.
    void render(Canvas& canvas);

    // Drops all scenes and touch receivers at once and returns to the state before launch.
    void reset();

private:
    Director();
    ~Director();

    void advanceTransition(float seconds);
    bool isReadyToReveal(float seconds);
    bool preparesAhead() const;
    bool prepareReveal(float seconds);
    const Canvas* origin() const { return origin_ ? &*origin_ : nullptr; }
    // Lets go of the pictures of the old scene, which is no longer shown.
    void forgetOrigin();
    void retire(Ref<Scene> scene);
    void clearStage();

    Array<Scene> stack_;
    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    // What render() last recorded, since the last scene change.
    std::optional<Canvas> lastPicture_;
    // The old scene as it was last shown, which the transition shows in its place.
    std::optional<Canvas> origin_;
    Ref<Transition> transition_;
    Ref<Transition> nextTransition_;
    double transitionTime_ = 0;
    std::optional<std::chrono::steady_clock::time_point> revealWaitStart_;
    double revealWaited_ = 0;
    double animationInterval_ = 1.0 / 60;
    bool sceneRequested_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

} // namespace engine
