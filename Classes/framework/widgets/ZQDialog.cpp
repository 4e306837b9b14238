/*
 * The common body of modal dialogs: a dimming layer with a panel, a text and an optional menu.
 * While on the stage it holds the key input and a touch blocker, and it gives both back on
 * leaving. A button or a touch outside the panel leads to finish(), which reports to the callback
 * and then dismisses the dialog. Positions are measured from the panel's centre, with y upwards.
 */
#include "framework/widgets/ZQDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQLayoutHelper.h"
#include "framework/ZQTouchBlocker.h"

#include <algorithm>

using namespace engine;

namespace {

// The dimming starts at opacity 50 and deepens to 130 over two seconds.
constexpr Color kFirstDim{0, 0, 0, 50};
constexpr uint8_t kLastDimOpacity = 130;
constexpr float kDimTime = 2;
constexpr float kEntranceScale = 0.95f;
constexpr float kEntranceTime = 0.1f;

// The button band is this much higher than the bottom border.
constexpr float kButtonBandExtra = 60;
// Kept free between the panel and each edge of the window.
constexpr float kWindowMargin = 12;

constexpr std::string_view kRetakeKeysTimer = "retake keys";

} // namespace

// Two nested nodes keep two scales apart: fitToWindow() sets the outer one, the entrance animation
// the inner one, and neither overwrites the other.
ZQDialog::ZQDialog(std::string_view text, float fontSize, NineSliceSprite* background, Callback callback)
    : ColorLayer(kFirstDim), _fitter(add<Node>({.at = ZQLayoutHelper::winCenter()})),
      _panel(_fitter->add<Node>()), _background(_panel->addChild(background)),
      _label(_panel->add<Label>({}, text, fontSize)), _blocker(ZQTouchBlocker::create()),
      _callback(std::move(callback)) {
    _label->setVerticalAlignment(VerticalAlignment::Center);
    // Comes first in the blocker's list, so the dialog checks a touch before the buttons are
    // offered it.
    addTouchable(this);
    enableTouch(0, Swallow::No);
}

ZQDialog::~ZQDialog() = default;

void ZQDialog::presentOnNode(Node* node, int z) {
    node->addChild(this, {.z = z});
    unschedule(kRetakeKeysTimer); // On a scene that is already showing, the dialog has the keys.
    runAction(actions::fadeTo(kDimTime, kLastDimOpacity));
    _panel->setScale(kEntranceScale);
    _panel->runAction(actions::scaleTo(kEntranceTime, 1, 1));
}

void ZQDialog::onEnterStage() {
    ColorLayer::onEnterStage();
    ZQKeypadDispatcher::shared()->pushDelegate(this);
    _blocker->startBlock();
}

void ZQDialog::onEnterTransitionEnd() {
    ColorLayer::onEnterTransitionEnd();
    // A scene that enters the stage with the dialog on it, as after the background, takes the keys next.
    scheduleOnce(kRetakeKeysTimer, 0, [this] {
        // Popped first, so that the dialog moves to the top without being entered twice.
        ZQKeypadDispatcher::shared()->popDelegate(this);
        ZQKeypadDispatcher::shared()->pushDelegate(this);
    });
}

void ZQDialog::onLeaveStage() {
    ColorLayer::onLeaveStage();
    ZQKeypadDispatcher::shared()->popDelegate(this);
    // The dispatcher keeps a blocking blocker alive, so without this it would go on taking touches
    // after the dialog is gone.
    _blocker->stopBlock();
}

bool ZQDialog::onTouchBegan(const Touch& touch) {
    if (!_background->boundingBox().contains(_panel->toLocal(touch.location)))
        finish(true);
    // Not accepting lets the blocker offer the same touch to the menu next.
    return false;
}

void ZQDialog::finish(bool cancelled) {
    const Ref<ZQDialog> alive = this; // The callback may pop the scene that holds the dialog.
    // The function is a fallback, called only when the selector's perform() returns false.
    if (!_callback.selector.perform(_callback.target.get(), this, cancelled) && _callback.function)
        _callback.function(cancelled);
    dismiss();
}

void ZQDialog::addButtons(const std::vector<MenuItem*>& buttons, Point position) {
    for (MenuItem* button : buttons)
        button->setHandler(bindWeak(this, &ZQDialog::onBtnTouched));
    _menu = _panel->add<Menu>({.at = position}, buttons);
    // Without this the blocker would withhold touches from the buttons.
    addTouchable(_menu);
}

void ZQDialog::addTouchable(TouchDelegate* control) {
    _blocker->addTouchable(control);
}

// Left and right borders added together, and top and bottom likewise. A 460 by 420 picture with a
// 300 by 250 middle gives 160 by 170.
Size ZQDialog::borders() const {
    return _background->originalSize() - _background->middle().size;
}

// The centre of the stretched middle, which is off the panel's centre when the borders differ.
// With 78 above and 92 below, 170 / 2 - 78 puts the text 7 up.
Point ZQDialog::calcLabelPos() const {
    return {0, borders().height / 2 - _background->middle().minY()};
}

// The centre of the button band. A bottom border of 92 makes a band of 152; on a panel 670 high
// that gives (152 - 670) / 2 = -259.
Point ZQDialog::calcBtnPos() const {
    const float bottomBorder = _background->originalSize().height - _background->middle().maxY();
    return {0, (bottomBorder + kButtonBandExtra - _background->preferredSize().height) / 2};
}

// Shrinks the dialog until the panel, its parts and its buttons fit the window. The menu's own box
// is left out, and its buttons are measured instead, converted to panel coordinates.
float ZQDialog::fitToWindow() {
    Rect extent = _background->boundingBox();
    for (const Node* part : _panel->children())
        if (part != _menu)
            extent = extent.united(part->boundingBox());
    if (_menu)
        for (const Node* button : _menu->children())
            extent = extent.united(_menu->transformToParent().apply(button->boundingBox()));

    // The panel stays centred, so the farther side of each axis decides.
    const Point room = ZQLayoutHelper::winCenter() - Point{kWindowMargin, kWindowMargin};
    // The 1 prevents enlarging. With room for 628 to each side and parts reaching from -400 to
    // 700, the scale is 628 / 700, about 0.9, unless the height asks for less.
    const float scale = std::min({1.0f, room.x / std::max(-extent.minX(), extent.maxX()),
                                  room.y / std::max(-extent.minY(), extent.maxY())});
    _fitter->setScale(scale);
    return scale;
}
