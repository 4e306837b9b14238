#pragma once

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "framework/ZQSelector.h"

// Plays the cells of a grid picture, as ZQAnimationHelper cuts them. It starts stopped and hidden.
class ZQAnimateSprite : public engine::Sprite {
public:
    static ZQAnimateSprite* createWithFile(std::string_view file, unsigned columns, unsigned rows, int start,
                                           int count);
    static ZQAnimateSprite* createWithFrameName(std::string_view frameName, unsigned columns, unsigned rows,
                                                int start, int count);

    bool InitAnimateSpriteWithFile(std::string_view file, unsigned columns, unsigned rows, int start,
                                   int count);
    void Init();

    // Shows the sprite and plays from the first frame, unless it is running.
    void RunAction(bool loop);
    // Stops and hides a running sprite. With `notify`, the stop-once callbacks run.
    void StopAction(bool notify);
    // A paused sprite counts as stopped, but stays visible.
    void PauseAction();
    void ResumeAction();
    bool IsRuning() const { return !_stopped; }

    void SetStopActionWithTime(float seconds);
    void StopActionWithTime(float /*seconds*/) { StopAction(true); }

    void SetDelayPerUnit(float seconds) { _animation->setFrameTime(seconds); }
    const engine::Array<engine::SpriteFrame>& GetFrames() const { return _animation->frames(); }

    // Each callback runs once, at the next notifying stop or when a single play ends. The argument is kept
    // alive until then, the target is not.
    void Register_StopOnceDelegate(engine::Object* target, ZQSelector<engine::Object*> selector,
                                   engine::Object* argument);
    void StopOnceDelegate(std::function<void()> function);
    void OnActionOverCallfunc();

private:
    using Callbacks = std::vector<std::function<void()>>;

    void setAnimation(engine::Animation* animation);
    void halt();
    void notifyStopped();

    engine::Ref<engine::Animation> _animation = engine::makeRef<engine::Animation>();
    bool _stopped = true;
    Callbacks _stopOnceSelectors;
    Callbacks _stopOnceFunctions;
};
