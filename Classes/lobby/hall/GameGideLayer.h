#pragma once

#include "engine/scene/Layer.h"
#include "lobby/hall/HallScene.h"

#include <array>

// The first-play guide: pictures that cover the hall and take its touches, each dismissed by one.
class HallScene::GameGideLayer : public engine::Layer {
public:
    GameGideLayer();
    ~GameGideLayer() override;

    void destory();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    std::array<engine::Node*, 2> pictures;
    engine::Ref<ZQTouchBlocker> blocker;
    std::size_t touchCount = 0;
};
