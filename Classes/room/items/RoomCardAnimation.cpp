#include "room/items/RoomCardAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kNodeZ = 999;
constexpr Point kMiddle{0.5f, 0.5f};
constexpr Point kTakeOff{0.9f, 0.6f};
constexpr float kFlightTime = 1;
constexpr float kStraightFrameTime = 0.2f;
constexpr float kFrameTime = 0.1f;

Array<SpriteFrame> numberedFrames(const std::string& prefix, int first, int last) {
    Array<SpriteFrame> frames;
    for (int number = first; number <= last; ++number)
        frames.emplace_back(spriteFrame(prefix + std::to_string(number) + ".png"));
    return frames;
}

} // namespace

RoomCardAnimation* RoomCardAnimation::create() {
    return engine::create<RoomCardAnimation>();
}

void RoomCardAnimation::initZQ() {
    SpriteFrameCache::shared().addSheet("cardAnimation.plist");
    frameLists[CCardJudge::Straight] = numberedFrames("staright0", 0, 5);
    frameLists[CCardJudge::Airplane] = numberedFrames("plan_", 4, 14);
    SpriteFrameCache::shared().addSheet("pack_anim_bomb.plist");
    frameLists[CCardJudge::Bomb] = numberedFrames("bomb_anim_", 1, 12);
}

void RoomCardAnimation::playAnimationZQ(CCardJudge::CardType type) {
    if (!node)
        node = add<Sprite>({.at = windowSize().at(0.5f, 0.7f), .z = kNodeZ});

    switch (type) {
    case CCardJudge::Straight: playJunkoAnim(); break;
    case CCardJudge::Airplane:
    case CCardJudge::AirplaneWithSingles:
    case CCardJudge::AirplaneWithPairs: playPlaneAnim(); break;
    case CCardJudge::Bomb:
    case CCardJudge::Rocket: playBombAnim(); break;
    default: break;
    }
}

void RoomCardAnimation::playJunkoAnim() {
    show(kMiddle, framesOf(CCardJudge::Straight, kStraightFrameTime));
    node->setScale(2);
}

// The frames are those of the banner; the airplane that tows it is a picture of its own.
void RoomCardAnimation::playPlaneAnim() {
    show(kTakeOff, actions::moveBy(kFlightTime, windowSize().at(-0.6f, 0)));
    node->add<Sprite>({.anchor = anchor::kBottomRight}, spriteFrame("plan_2.png"));
    node->runAction(framesOf(CCardJudge::Airplane, kFrameTime));
}

void RoomCardAnimation::playBombAnim() {
    show(kMiddle, framesOf(CCardJudge::Bomb, kFrameTime));
}

TimedAction* RoomCardAnimation::framesOf(CCardJudge::CardType type, float frameTime) const {
    const Array<SpriteFrame>& frames = frameLists.at(type);
    // Until the action's first step, the node would still show the previous animation's last frame.
    node->setFrame(frames.front());
    return actions::animate(engine::create<Animation>(frames, frameTime));
}

void RoomCardAnimation::show(Point place, TimedAction* action) {
    // An animation that is cut short ends as one that ran out: a plane left behind would grow with a
    // straight's scale and hang over a seat.
    animFinishCall();
    node->place({.at = windowSize().at(place.x, place.y), .visible = true});
    node->runAction(actions::sequence({action, actions::call([this] { animFinishCall(); })}));
}

void RoomCardAnimation::animFinishCall() {
    node->stopAllActions();
    node->place({.scale = 1, .visible = false});
    node->removeAllChildren(Cleanup::No);
}
