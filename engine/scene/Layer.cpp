/*
 * Keeps the registrations with the touch and key dispatchers in step with a layer's time on the
 * stage. The layer stores what it wants to receive, so this can be set at any time: the stage
 * hooks register it on entry and withdraw it on leaving, and the setters act at once if the layer
 * is already there.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(windowSize());
    setAnchor(anchor::kCenter);
    setPlacedByCorner(true);
}

void Layer::enableTouch(int priority, Swallow swallow) {
    // A changed mode withdraws the old registration first. As disableTouch() also clears the
    // stored mode, the new one is stored after it.
    if (touchMode_ && (touchMode_->priority != priority || touchMode_->swallow != swallow))
        disableTouch();
    touchMode_ = {priority, swallow};
    if (isOnStage())
        TouchDispatcher::shared().add(this, priority, swallow);
}

void Layer::disableTouch() {
    if (std::exchange(touchMode_, std::nullopt))
        TouchDispatcher::shared().remove(this);
}

void Layer::setKeysEnabled(bool enabled) {
    keysEnabled_ = enabled;
    if (enabled && isOnStage())
        KeyDispatcher::shared().add(this);
    else
        KeyDispatcher::shared().remove(this);
}

void Layer::onEnterStage() {
    // Before the children, so that theirs are the later registrations and get touches first.
    if (touchMode_)
        TouchDispatcher::shared().add(this, touchMode_->priority, touchMode_->swallow);
    if (keysEnabled_)
        KeyDispatcher::shared().add(this);
    Node::onEnterStage();
}

void Layer::onLeaveStage() {
    if (touchMode_)
        TouchDispatcher::shared().remove(this);
    KeyDispatcher::shared().remove(this);
    Node::onLeaveStage();
}

ColorLayer::ColorLayer(Color color) {
    Node::setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& transform) {
    canvas.fill(contentRect(), transform, tint());
}

LayerMultiplex::LayerMultiplex(const std::vector<Node*>& layers) : layers_(layers.begin(), layers.end()) {
    if (!layers_.empty())
        addChild(layers_.front());
}

void LayerMultiplex::switchTo(std::size_t index) {
    if (index >= layers_.size() || layers_[index]->parent() == this)
        return;
    // The exchange hands the old index to the removal and stores the new one for the next line.
    removeChild(layers_[std::exchange(shownIndex_, index)]);
    addChild(layers_[shownIndex_]);
}

} // namespace engine
