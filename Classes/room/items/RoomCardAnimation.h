#pragma once

#include "cards/CardJudge.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <map>

// Plays a short animation over the table for a straight, an airplane, a bomb or the rocket. A new one cuts
// the running one short and leaves nothing of it behind.
class RoomCardAnimation : public engine::Layer {
public:
    RoomCardAnimation() { initZQ(); }
    static RoomCardAnimation* create();

    void playAnimationZQ(CCardJudge::CardType type);

private:
    void initZQ();
    void playJunkoAnim();
    void playPlaneAnim();
    void playBombAnim();
    void animFinishCall();

    engine::TimedAction* framesOf(CCardJudge::CardType type, float frameTime) const;
    // Shows the node at a place given in fractions of the window, until the action ends.
    void show(engine::Point place, engine::TimedAction* action);

    std::map<int, engine::Array<engine::SpriteFrame>> frameLists;
    engine::Sprite* node = nullptr;
};
