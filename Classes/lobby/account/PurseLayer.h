#pragma once

#include "framework/ZQTouchBlocker.h"

// Shows the daily reward: the ladder of five days, and what was won. It takes every touch and the back key;
// only a touch on its board closes it.
class PurseLayer : public engine::Layer {
public:
    // Shows the count of LoginScene::Logindays().
    static PurseLayer* create() { return engine::create<PurseLayer>(); }
    PurseLayer() { initNode(); }
    ~PurseLayer() override { releaseNode(); }

    static void setLoginDays(unsigned days) { loginDays = days; }

    void addPurseLayerInNode(engine::Node* node) { node->addChild(this); }
    void dismiss() { removeFromParent(engine::Cleanup::No); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnterStage() override;
    void onEnterTransitionEnd() override;
    void onLeaveStage() override;

private:
    void initNode();
    void releaseNode();

    static inline unsigned loginDays = 1;

    engine::Ref<ZQTouchBlocker> touchBlocker = ZQTouchBlocker::create();
    engine::Node* background = nullptr;
};
