/*
 * Turns raw touches into button notices for a delegate. Each touch is tested against the normal
 * picture, which decides both the picture shown and whether the end counts as a click. An accepted
 * touch gives a began notice, any number of moves, and then either an end or a cancel.
 */
#include "framework/widgets/SpriteButton.h"

#include "engine/ui/Menu.h"

using namespace engine;

namespace {

// One less than the menus' value, which ranks the button just ahead of them.
constexpr int kTouchPriority = Menu::kTouchPriority - 1;

SpriteFrame* findFrame(const std::string& name) {
    return SpriteFrameCache::shared().find(name + ".png");
}

} // namespace

SpriteButton* SpriteButton::create(const std::string& normalName, const std::string& pressedName) {
    auto* button = engine::create<SpriteButton>();
    return button->initWithFile(normalName, pressedName) ? button : nullptr;
}

bool SpriteButton::initWithFile(const std::string& normalName, const std::string& pressedName) {
    // Both frames are looked up before anything is built, so a failure leaves the button without
    // pictures.
    SpriteFrame* normal = findFrame(normalName);
    SpriteFrame* pressed = findFrame(pressedName);
    if (!normal || !pressed)
        return false;

    setContentSize({});
    setAnchor(anchor::kBottomLeft);
    _pressedImage = add<Sprite>({.anchor = anchor::kBottomLeft, .visible = false}, pressed);
    _normalImage = add<Sprite>({.anchor = anchor::kBottomLeft}, normal);
    enableTouch(kTouchPriority, Swallow::No);
    return true;
}

bool SpriteButton::onTouchBegan(const Touch& touch) {
    if (!isHit(touch))
        return false;
    showPressed(true);
    notify(&ButtonDelegate::onBtnTouchBegan);
    return true;
}

void SpriteButton::onTouchMoved(const Touch& touch) {
    // Sliding off the picture releases it and sliding back presses it again; the owner hears of
    // the move either way.
    showPressed(isHit(touch));
    notify(&ButtonDelegate::onBtnTouchMoved);
}

void SpriteButton::onTouchEnded(const Touch& touch) {
    if (isHit(touch))
        notify(&ButtonDelegate::onBtnClick);
    showPressed(false);
    notify(&ButtonDelegate::onBtnTouchEnded);
}

void SpriteButton::onTouchCancelled(const Touch&) {
    showPressed(false);
    notify(&ButtonDelegate::onBtnTouchCancelled);
}

// Resets the look without telling the delegate. The pictures are null if initWithFile() did not
// succeed.
void SpriteButton::onLeaveStage() {
    // The end of a touch in progress will not arrive any more.
    if (_normalImage)
        showPressed(false);
    Layer::onLeaveStage();
}

bool SpriteButton::isHit(const Touch& touch) const {
    // The layer's size is zero, so the picture's box is the target. It also holds while the
    // pressed picture shows, as hiding a sprite does not change its box.
    return isShownAt(touch.location) && _normalImage->boundingBox().contains(toLocal(touch.location));
}

void SpriteButton::showPressed(bool pressed) {
    _normalImage->setVisible(!pressed);
    _pressedImage->setVisible(pressed);
}

void SpriteButton::notify(void (ButtonDelegate::*notice)(Object*)) {
    if (_delegate)
        (_delegate->*notice)(this);
}
