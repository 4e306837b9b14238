/*
 * Moves a content node about inside a clipped view, by touch or by call. Drags, glides and
 * setOffset() all go through moveContent(), so onScrolled() runs at each step of each of them.
 * While a finger is down a timer measures the content's speed, and onDragEnded() turns that speed
 * into a glide that ends within the bounds.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kSpeedTimer = "drag speed";
// A finger that has moved less than this many points is tapping.
constexpr float kDragThreshold = 6;
// The share of the finger's way that the content follows beyond its bounds.
constexpr float kOverdragShare = 0.4f;
constexpr float kGlideTime = 0.5f;

} // namespace

ScrollView::ScrollView(Size viewSize) : content_(add<Node>()) {
    Node::setContentSize(viewSize);
    setClipsChildren(true);
    enableTouch(0, Swallow::No);
}

void ScrollView::setOffset(Point offset) {
    content_->stopAllActions();
    moveContent(offset);
}

void ScrollView::scrollTo(Point to, float duration) {
    content_->stopAllActions();
    content_->runAction(actions::tween(duration, [this, from = offset(), to](float progress) {
        // Fast at first, then slowing to a stop: going from 100 to 0, half the time leaves 25. The
        // curve starts at twice the distance over the duration, so a glide that no bound cuts
        // short sets out at the measured speed.
        const float remaining = (1 - progress) * (1 - progress);
        moveContent(to + (from - to) * remaining);
    }));
}

Point ScrollView::minOffset() const {
    return (viewSize() - scrollSize()).at(1, 1);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (touchId_.value_or(touch.id) != touch.id || !isOnStage() || !isShownAt(touch.location))
        return false;
    touchId_ = touch.id;
    dragged_ = false;
    grabOffset_ = lastOffset_ = offset();
    velocity_ = {};
    // A touch catches content that is still gliding.
    content_->stopAllActions();
    schedule(kSpeedTimer, 0, [this](float seconds) { measureSpeed(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    // Measured from where the touch began and added to grabOffset_, so the way covered before the
    // threshold is made up once the drag starts.
    const Point travel = alongDirection(toLocal(touch.location) - toLocal(touch.startLocation));
    dragged_ = dragged_ || std::hypot(travel.x, travel.y) > kDragThreshold;
    if (!dragged_)
        return;
    const Point wanted = grabOffset_ + travel;
    // Past a bound the content lags behind: a finger 50 beyond it moves the content 50 - 50 * 0.6
    // = 20 beyond.
    const Point overdrag = wanted - bounded(wanted);
    moveContent(wanted - overdrag * (1 - kOverdragShare));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    const Ref<ScrollView> held = this;
    // Read first, because onTouchCancelled() resets touchId_.
    const bool tapped = touchId_ == touch.id && !dragged_;
    onTouchCancelled(touch);
    if (tapped && isShownAt(touch.location))
        onTapped(touch.location);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (touchId_ != touch.id)
        return;
    endTracking();
    onDragEnded();
}

void ScrollView::onLeaveStage() {
    endTracking();
    Layer::onLeaveStage();
}

void ScrollView::onDragEnded() {
    // Slowing down steadily, the content covers half the way that its speed would take it.
    scrollTo(bounded(offset() + velocity_ * (kGlideTime / 2)), kGlideTime);
}

void ScrollView::endTracking() {
    touchId_.reset();
    unschedule(kSpeedTimer);
}

void ScrollView::moveContent(Point offset) {
    content_->setPosition(offset);
    onScrolled();
}

Point ScrollView::alongDirection(Point distance) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : distance.x,
            direction_ == ScrollDirection::Horizontal ? 0 : distance.y};
}

// Content smaller than the view rests at the top left. An axis that does not scroll is left alone.
Point ScrollView::bounded(Point offset) const {
    const Point least = minOffset();
    // The order of min and max decides where small content rests, as least is then above 0. A view
    // of 200 with content of 120 gives 80: x ends with the min, at 0, the left edge, and y with
    // the max, at 80, which puts the content's top at 200.
    const Point inside{std::min(std::max(offset.x, least.x), 0.0f),
                       std::max(std::min(offset.y, 0.0f), least.y)};
    return {direction_ == ScrollDirection::Vertical ? offset.x : inside.x,
            direction_ == ScrollDirection::Horizontal ? offset.y : inside.y};
}

void ScrollView::measureSpeed(float seconds) {
    // Each new reading counts for half, which smooths out jumps: from rest, a steady 300 per
    // second reads 150, then 225. A finger held still halves the speed at each call, so a pause
    // before lifting shortens the glide.
    const Point travel = offset() - std::exchange(lastOffset_, offset());
    if (seconds > 0)
        velocity_ = (velocity_ + travel * (1 / seconds)) * 0.5f;
}

} // namespace engine
