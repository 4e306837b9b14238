/*
 * Stands between the touch dispatcher and a list of touchables. A touch that begins is offered
 * down the list, and those that accept it move into a second list, which receives the later moves
 * and the end or cancel. Since any of these calls may remove a touchable, destroy it or stop the
 * blocker, entries are shared, and the removed mark and the blocking flag are read again along the
 * way. Stopping also cancels whatever is in progress.
 */
#include "framework/ZQTouchBlocker.h"

#include "engine/input/TouchDispatcher.h"
#include "framework/ZQLog.h"

#include <algorithm>
#include <limits>

using engine::Touch;
using engine::TouchDelegate;
using engine::TouchDispatcher;

namespace {

// Close to the lowest int, so the blocker is asked before ordinary delegates.
constexpr int kBlockerPriority = std::numeric_limits<int>::min() + 1;

} // namespace

// Notices may change every list here, so each walk goes over a copy.
struct ZQTouchBlocker::Touchable {
    using Notice = void (TouchDelegate::*)(const Touch&);

    // Whether the delegate is an engine object is noted now: later, an empty weak pointer alone
    // could not tell a destroyed object from a delegate that never was one.
    Touchable(TouchDelegate* delegate, bool related, bool childrenRelated)
        : delegate(delegate), object(dynamic_cast<Object*>(delegate)), isObject(object.get()),
          related(related), childrenRelated(childrenRelated) {}

    // The destruction of a delegate that is no engine object goes unnoticed here, so it has to be
    // removed first.
    bool isGone() const { return removed || (isObject && !object); }
    bool swallows() const { return TouchDispatcher::shared().swallows(delegate); }

    bool offer(const Touch& touch) {
        if (isGone())
            return false;
        // Held because the delegate may drop its own last reference in onTouchBegan(), and its
        // node is still needed below.
        const engine::Ref<Object> alive = object.get();
        auto* node = dynamic_cast<engine::Node*>(alive.get());
        if ((node && !node->isVisible()) || !delegate->onTouchBegan(touch))
            return false;
        if (related && node)
            offerToChildren(*node, touch);
        return true;
    }

    // Works like the blocker's own walk: if A accepts without swallowing and B accepts and
    // swallows, children holds A and B, and C is not asked.
    void offerToChildren(const engine::Node& node, const Touch& touch) {
        for (const auto& child : engine::Array<engine::Node>(node.children())) {
            auto* receiver = dynamic_cast<TouchDelegate*>(child.get());
            if (!receiver || !receiver->onTouchBegan(touch))
                continue;
            if (children.emplace_back(std::make_shared<Touchable>(receiver, childrenRelated, false))
                    ->swallows())
                break;
        }
    }

    void notify(const Touch& touch, Notice notice) const {
        if (isGone())
            return;
        const engine::Ref<Object> alive = object.get();
        (delegate->*notice)(touch);
        for (const auto& child : Touchables(children))
            child->notify(touch, notice);
    }

    TouchDelegate* delegate;
    engine::Weak<Object> object;
    bool isObject;
    bool related;
    bool childrenRelated;
    // For holders of this entry other than _touchables, such as _active or a walk under way.
    bool removed = false;
    Touchables children; // those that accepted the touch in progress
};

// Duplicates are not filtered out: a delegate added twice is offered a touch twice, and one
// removal takes away only the first entry.
void ZQTouchBlocker::addTouchable(TouchDelegate* delegate) {
    if (ZQAssert(delegate))
        _touchables.push_back(std::make_shared<Touchable>(delegate, false, false));
}

void ZQTouchBlocker::addTouchableRelated(TouchDelegate* delegate, bool childrenRelated) {
    if (ZQAssert(delegate))
        _touchables.push_back(std::make_shared<Touchable>(delegate, true, childrenRelated));
}

void ZQTouchBlocker::removeTouchable(TouchDelegate* delegate) {
    remove(delegate, false);
}

void ZQTouchBlocker::removeTouchableRelated(TouchDelegate* delegate) {
    remove(delegate, true);
}

void ZQTouchBlocker::remove(TouchDelegate* delegate, bool onlyIfRelated) {
    // A destroyed touchable's address may belong to a new one by now.
    std::erase_if(_touchables, [](const auto& touchable) { return touchable->isGone(); });
    const auto found = std::ranges::find(_touchables, delegate, &Touchable::delegate);
    if (found == _touchables.end() || (onlyIfRelated && !(*found)->related))
        return;
    (*found)->removed = true;
    _touchables.erase(found);
}

void ZQTouchBlocker::startBlock() {
    if (!std::exchange(_blocking, true))
        TouchDispatcher::shared().add(this, kBlockerPriority, engine::Swallow::Yes);
}

void ZQTouchBlocker::stopBlock() {
    // The flag falls before anything else, so a touchable that calls stopBlock() again from its
    // cancel notice returns at once.
    if (!std::exchange(_blocking, false))
        return;
    // The dispatcher may hold the last reference, and the cancel below still needs the members.
    const engine::Ref<ZQTouchBlocker> alive = this;
    TouchDispatcher::shared().remove(this);
    // The dispatcher will not report the end of this touch, and a button must not stay pressed.
    onTouchCancelled(_lastTouch);
}

bool ZQTouchBlocker::onTouchBegan(const Touch& touch) {
    // Kept for stopBlock(), which has no touch of its own to cancel with.
    _lastTouch = touch;
    for (const auto& touchable : Touchables(_touchables)) {
        if (!touchable->offer(touch))
            continue;
        _active.push_back(touchable);
        if (touchable->swallows())
            break;
    }
    // The cancel inside stopBlock() came before the accepting touchable was put into _active, so
    // it gets its cancel here.
    if (!_blocking) // a touchable stopped the blocker
        onTouchCancelled(touch);
    // Claimed even if no touchable wanted it; otherwise it would pass to whatever lies behind.
    return true;
}

void ZQTouchBlocker::onTouchMoved(const Touch& touch) {
    _lastTouch = touch;
    for (const auto& touchable : Touchables(_active)) {
        // Once a touchable stops the blocker, the rest have had their cancel and must not see a
        // move after it.
        if (_blocking)
            touchable->notify(touch, &TouchDelegate::onTouchMoved);
    }
}

void ZQTouchBlocker::onTouchEnded(const Touch& touch) {
    finishTouch(touch, &TouchDelegate::onTouchEnded);
}

void ZQTouchBlocker::onTouchCancelled(const Touch& touch) {
    finishTouch(touch, &TouchDelegate::onTouchCancelled);
}

void ZQTouchBlocker::finishTouch(const Touch& touch, Touchable::Notice notice) {
    // Emptied before the first notice, so a stop from inside one cancels nobody twice. With two
    // fingers down, the first to lift finishes the touch for all, and the second finds the list
    // empty.
    for (const auto& touchable : std::exchange(_active, {})) {
        touchable->notify(touch, notice);
        touchable->children.clear();
    }
}

void ZQTouchBlockLayer::exit() {
    // Removal from the parent can lead back here through onLeaveStage(); the flag ends that round.
    if (std::exchange(_finished, true))
        return;
    _blocker->stopBlock();
    removeFromParent();
}

void ZQTouchBlockLayer::onEnterStage() {
    Layer::onEnterStage();
    if (!_finished)
        _blocker->startBlock();
}

void ZQTouchBlockLayer::onEnterTransitionEnd() {
    exit();
    Layer::onEnterTransitionEnd();
}

// Covers a layer taken off before its transition ends, whose blocker would otherwise stay
// registered and go on taking touches.
void ZQTouchBlockLayer::onLeaveStage() {
    exit();
    Layer::onLeaveStage();
}
