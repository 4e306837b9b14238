/*
 * Decides which touches a recogniser claims and turns them into reports to its target. A bounded
 * recogniser tests where a touch begins against its node and rectangle. A click then compares the
 * end with the stored start, while a drag reports each step of a claimed touch.
 */
#include "framework/ZQGestureRec.h"

#include "engine/input/TouchDispatcher.h"

#include <cmath>

using namespace engine;

bool isWithinTouchSize(Point start, Point end, unsigned touchSize) {
    const auto isNear = [=](float distance) {
        // Truncation drops the fraction, so with a touch size of 5 a distance of 5.9 still passes
        // and 6 does not.
        return std::abs(std::trunc(distance)) <= static_cast<float>(touchSize);
    };
    return isNear(end.x - start.x) && isNear(end.y - start.y);
}

void ZQGestureRec::setTarget(Object* target, Selector selector) {
    _target = target;
    _selector = std::move(selector);
}

void ZQGestureRec::startRecognise() {
    _recognising = true;
    TouchDispatcher::shared().add(this, _priority, Swallow::No);
}

void ZQGestureRec::stopRecognise() {
    _recognising = false;
    TouchDispatcher::shared().remove(this);
}

void ZQGestureRec::performWithContext(Object* context) {
    _selector.perform(_target.get(), this, context);
}

void ZQGestureRecBounded::initWithNodeRect(Node* node, Rect rect) {
    // Resets the priority, so a different one must be set after this and before startRecognise,
    // which passes it to the touch dispatcher.
    initWithPriority(0);
    _targetNode = node;
    _rect = rect;
}

bool ZQGestureRecBounded::onTouchBegan(const Touch& touch) {
    const bool hasRect = _rect != Rect{};
    if (const Node* node = _targetNode) {
        // A hidden node refuses the touch outright, even where the rectangle would match in the
        // world.
        if (!node->isShown())
            return false;
        if ((hasRect ? _rect : node->contentRect()).contains(node->toLocal(touch.location)))
            return true;
    }
    return hasRect && _rect.contains(touch.location);
}

bool ZQGestureRecClick::onTouchBegan(const Touch& touch) {
    if (!ZQGestureRecBounded::onTouchBegan(touch))
        return false;
    _began = true;
    _startLocation = touch.location;
    return true;
}

void ZQGestureRecClick::onTouchEnded(const Touch& touch) {
    if (_began && isWithinTouchSize(_startLocation, touch.location, _touchSize))
        performWithContext(makeRef<Context>(_startLocation, touch.location));
}

bool ZQGestureRecDrag::onTouchBegan(const Touch& touch) {
    // Set anew at each start, so that report stays silent for a touch that was refused.
    _tracking = ZQGestureRecBounded::onTouchBegan(touch);
    report(State::Began, touch);
    return _tracking;
}

void ZQGestureRecDrag::report(State state, const Touch& touch) {
    if (_tracking)
        performWithContext(
            makeRef<Context>(state, touch.location, state == State::Began ? Point{} : touch.delta()));
}
