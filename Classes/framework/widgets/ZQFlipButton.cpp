#include "framework/widgets/ZQFlipButton.h"

#include "engine/actions/Actions.h"
#include "framework/ZQActionCompletion.h"
#include "framework/ZQGestureRec.h"

using namespace engine;

namespace {

constexpr float kSkewDegrees = 10;

float skewOf(ZQFlipButton::FlipDir direction) {
    return direction == ZQFlipButton::FlipDir::RightEdgeUp ? kSkewDegrees : -kSkewDegrees;
}

} // namespace

ZQFlipButton::ZQFlipButton(Node* front, Node* back) : _front(front), _back(back) {
    back->setScaleX(0);
    addChild(front);
    addChild(back);
    enableTouch(0, Swallow::No);
}

bool ZQFlipButton::flipFrom(FlipDir direction, float duration) {
    _halfDuration = duration / 2;
    _direction = direction;
    runFlipFirstHalfAction(upperFace(), direction, _halfDuration);
    _isFront = !_isFront;
    return _isFront;
}

void ZQFlipButton::flipTo(bool front, FlipDir direction, float duration) {
    if (front != _isFront)
        flipFrom(direction, duration);
}

void ZQFlipButton::runFlipFirstHalfAction(Node* face, FlipDir direction, float halfDuration) {
    face->setSkewY(0);
    face->runAction(ZQActionCompletion::createWithAction(actions::scaleTo(halfDuration, 0, 1),
                                                         bindWeak(this, &ZQFlipButton::reverseFlip)));
    face->runAction(actions::skewTo(halfDuration, 0, skewOf(direction)));
}

void ZQFlipButton::runFlipSecondHalfAction(Node* face, FlipDir direction, float halfDuration) {
    face->setSkewY(-skewOf(direction));
    face->runAction(actions::scaleTo(halfDuration, 1, 1));
    face->runAction(actions::skewTo(halfDuration, 0, 0));
}

void ZQFlipButton::onTouchEnded(const Touch& touch) {
    const bool isTap =
        isWithinTouchSize(touch.startLocation, touch.location, ZQGestureRecClick::kDefaultTouchSize);
    if (!_delegate || !isTap || !getRect(upperFace()).contains(toLocal(touch.location)))
        return;
    if (_isFront)
        _delegate->onFrontClick(this);
    else
        _delegate->onBackClick(this);
}
