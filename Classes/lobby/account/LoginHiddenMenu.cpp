/*
 * Slides a tab, with a drawer hanging from it, between y 0 and the drawer's height. Taps and drags
 * end in showMenu or hideMenu, which move the tab through slideTo and keep the hidden flag, the
 * key delegate and the touch blocker in step. Until a drag ends it moves the tab directly and
 * leaves those alone. A chosen row goes through report to the delegate, if one is set.
 */
#include "lobby/account/LoginHiddenMenu.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "framework/ZQActionCompletion.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQLayoutHelper.h"
#include "framework/ZQNodeHelper.h"
#include "framework/widgets/CustomUIHelper.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr std::uint8_t kOpenDimming = 130;
constexpr Point kArrowAt{410, 33};
constexpr float kRowGap = 100;

} // namespace

void LoginHiddenMenu::initInner() {
    control = add<Sprite>({.at = {ZQLayoutHelper::winCenter().x, 0}, .anchor = anchor::kBottom},
                          "login_hm_control.png");
    control->add<Label>({.at = ZQNodeHelper::nodeCenter(control)}, "请选择登录方式", 35)
        ->setVerticalAlignment(VerticalAlignment::Center);
    control->add<Sprite>({.at = kArrowAt, .tag = UpArrow}, "login_hm_arrowup.png");
    control->add<Sprite>({.at = kArrowAt, .tag = DownArrow, .visible = false}, "login_hm_arrowdown.png");
    // Hangs by its top edge, 1 above the tab's lower edge so that the two overlap. With the tab at
    // y 0 the rest of it lies below the window.
    background = control->add<Sprite>({.at = {control->contentSize().width / 2, 1}, .anchor = anchor::kTop},
                                      "login_hm_bg.png");

    MenuItem* guestRow = CustomUIHelper::loginHiddenMenuItem("login_hm_guest.png", "游客登录");
    guestRow->setAnchor(anchor::kBottomLeft);
    guestRow->setHandler(std::bind_front(&LoginHiddenMenu::onGuestLoginTouched, this));
    // Needs the background first, for drawerHeight is read from it.
    itemMenu = control->add<Menu>({.at = {80, -drawerHeight()}}, guestRow);
    itemMenu->alignInRow(kRowGap);

    clickRecognizer = ZQGestureRecClick::create(control);
    clickRecognizer->setTarget(this, &LoginHiddenMenu::onClickGesture);
    dragRecognizer = ZQGestureRecDrag::create(control);
    dragRecognizer->setTarget(this, &LoginHiddenMenu::onDragGesture);

    touchBlocker = ZQTouchBlocker::create();
    touchBlocker->addTouchable(this);
    touchBlocker->addTouchable(itemMenu);
    touchBlocker->addTouchable(dragRecognizer);
    touchBlocker->addTouchable(clickRecognizer);
    enableTouch(0, Swallow::No);
}

void LoginHiddenMenu::onEnterStage() {
    ColorLayer::onEnterStage();
    // A tap is also a drag that ends where it began, and must have the last word: of equal receivers, the
    // first to register is told last.
    clickRecognizer->startRecognise();
    dragRecognizer->startRecognise();
}

void LoginHiddenMenu::onLeaveStage() {
    hideMenu(false);
    // hideMenu without animation leaves the dimming and the arrow alone, so a running fade is
    // stopped and both are put back by hand.
    stopAllActions();
    setOpacity(0);
    showArrow(UpArrow);
    dragRecognizer->stopRecognise();
    clickRecognizer->stopRecognise();
    ColorLayer::onLeaveStage();
}

void LoginHiddenMenu::showMenu(bool animated) {
    slideTo(drawerHeight(), DownArrow, kOpenDimming, animated);
    // A drag that ends high on an open drawer comes here again; the delegate is pushed just on the
    // change from hidden to shown.
    if (std::exchange(hidden, false))
        ZQKeypadDispatcher::shared()->pushDelegate(this);
    touchBlocker->startBlock();
}

void LoginHiddenMenu::hideMenu(bool animated) {
    slideTo(0, UpArrow, 0, animated);
    ZQKeypadDispatcher::shared()->popDelegate(this);
    touchBlocker->stopBlock();
    hidden = true;
}

void LoginHiddenMenu::slideTo(float y, Arrow arrow, std::uint8_t dimming, bool animated) {
    // Ends a slide still under way, and with it the arrow change waiting at its end.
    control->stopAllActions();
    if (!animated)
        return control->setY(y);

    control->runAction(ZQActionCompletion::createWithAction(
        actions::moveTo(kSlideSeconds, {control->position().x, y}), [this, arrow] { showArrow(arrow); }));
    stopAllActions();
    runAction(actions::fadeTo(kSlideSeconds, dimming));
}

void LoginHiddenMenu::showArrow(int tag) {
    for (const Arrow arrow : {UpArrow, DownArrow})
        control->childByTag(arrow)->setVisible(arrow == tag);
}

void LoginHiddenMenu::onClickGesture(ZQGestureRec*, ZQGestureRecClick::Context*) {
    if (hidden)
        showMenu(true);
    else
        hideMenu(true);
}

void LoginHiddenMenu::onDragGesture(ZQGestureRec*, ZQGestureRecDrag::Context* context) {
    using enum ZQGestureRecDrag::State;
    const float y = control->position().y;
    switch (context->state) {
    case Began: break;
    case Moved:
        // A step that would leave the range is dropped whole, not cut to the limit: with a drawer
        // 300 high, a tab at 290 moved by 20 stays at 290.
        if (const float newY = y + context->delta.y; newY >= 0 && newY <= drawerHeight())
            control->setY(newY);
        break;
    case Ended:
        // With a drawer 300 high, 151 opens it and 150 closes it.
        if (y > drawerHeight() / 2)
            showMenu(true);
        else
            hideMenu(true);
        break;
    case Cancelled: hideMenu(false); break;
    }
}

void LoginHiddenMenu::report(void (LoginHiddenMenuDelegate::*method)()) {
    if (delegate)
        (delegate->*method)();
}

bool LoginHiddenMenu::onTouchBegan(const Touch& touch) {
    // A touch on the tab is left to the recognizers: closing here would set the hidden flag, and
    // the tap would then open the drawer again.
    if (!ZQNodeHelper::nodeWorldRect(background).contains(touch.location) &&
        !ZQNodeHelper::nodeWorldRect(control).contains(touch.location))
        hideMenu(true);
    return false;
}

void LoginHiddenMenu::onBackKey() {
    if (!hidden)
        hideMenu(true);
}
