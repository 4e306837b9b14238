/*
 * Turns the place of a touch along the track into a value, and shows the value by a progress bar
 * and a thumb. Touches and callers alike go through setValue(), which limits the value, moves both
 * parts and then calls the handler. A disabled slider ignores touches but still obeys setValue().
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {

Slider::Slider(std::string_view trackFile, std::string_view progressFile, std::string_view thumbFile)
    : track_(add<Sprite>({}, trackFile)), progress_(add<ProgressTimer>({}, create<Sprite>(progressFile))),
      thumb_(add<Sprite>({}, thumbFile)) {
    // The thumb overhangs each end of the track by half its width.
    const Size track = track_->contentSize();
    const Size thumb = thumb_->contentSize();
    Node::setContentSize({track.width + thumb.width, std::max(track.height, thumb.height)});
    setPlacedByCorner(false);
    track_->setPosition(contentSize().center());
    progress_->setPosition(contentSize().center());
    setValue(0);
    enableTouch();
}

void Slider::setValue(float value) {
    // A NaN fails the comparison and becomes 0.
    value_ = value > 0 ? std::min(value, 1.0f) : 0;
    progress_->setPercentage(value_ * 100);
    thumb_->setPosition(thumbPosition(value_));
    handler_(value_);
}

void Slider::setTouchRange(float least, float most) {
    leastByTouch_ = least;
    // std::clamp() needs its bounds in order, so a range from 0.6 to 0.2 becomes 0.6 to 0.6.
    mostByTouch_ = std::max(least, most);
}

void Slider::setEnabled(bool enabled) {
    constexpr Color kDimmed{140, 140, 140};
    enabled_ = enabled;
    for (Node* part : children())
        part->setColor(enabled ? colors::kWhite : kDimmed);
}

Point Slider::thumbPosition(float value) const {
    const Rect track = track_->boundingBox();
    // For a track of 200 and a thumb of 40, the track begins at 20, and a value of 0.25 gives x =
    // 70.
    return track.origin + track.size.at(value, 0.5f);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShownAt(touch.location) || !contentRect().contains(toLocal(touch.location)))
        return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    // On the overhang the share falls below 0 or above 1, and the clamp brings it back.
    const float share = track_->toLocal(touch.location).x / track_->contentSize().width;
    if (enabled_)
        setValue(std::clamp(share, leastByTouch_, mostByTouch_));
}

} // namespace engine
