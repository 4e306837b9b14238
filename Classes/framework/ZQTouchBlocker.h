#pragma once

#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

// Makes a popup modal: while it blocks, it takes every touch and hands it on to its touchables alone.
// The touch dispatcher keeps a blocking blocker alive, so its owner must stop it before going away.
class ZQTouchBlocker : public engine::Object, public engine::TouchDelegate {
public:
    static ZQTouchBlocker* create() { return engine::create<ZQTouchBlocker>(); }

    // Touches are offered in the order of adding. Touchables are not kept alive; one that has been removed,
    // or that is an engine object and has been destroyed, gets no more notices.
    void addTouchable(engine::TouchDelegate* delegate);
    void removeTouchable(engine::TouchDelegate* delegate);
    // A touch that a related touchable accepts is offered to the children of its node as well.
    void addTouchableRelated(engine::TouchDelegate* delegate, bool childrenRelated);
    void removeTouchableRelated(engine::TouchDelegate* delegate);

    void startBlock();
    // A touch in progress is cancelled for those who accepted it.
    void stopBlock();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Touchable;
    using Touchables = std::vector<std::shared_ptr<Touchable>>;

    void remove(engine::TouchDelegate* delegate, bool onlyIfRelated);
    void finishTouch(const engine::Touch& touch, void (engine::TouchDelegate::*notice)(const engine::Touch&));

    Touchables _touchables;
    Touchables _active; // those that accepted the touch in progress, for all fingers together
    engine::Touch _lastTouch;
    bool _blocking = false;
};

// Blocks every touch from entering the stage until its enter transition ends, then removes itself.
class ZQTouchBlockLayer : public engine::Layer {
public:
    static ZQTouchBlockLayer* create() { return engine::create<ZQTouchBlockLayer>(); }

    void exit();

protected:
    void onEnterStage() override;
    void onEnterTransitionEnd() override;
    void onLeaveStage() override;

private:
    engine::Ref<ZQTouchBlocker> _blocker = ZQTouchBlocker::create();
    bool _finished = false;
};
