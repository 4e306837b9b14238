#pragma once

#include "framework/ZQGestureRec.h"
#include "framework/ZQTouchBlocker.h"
#include "lobby/account/LoginHiddenMenuDelegate.h"

namespace engine {
class Menu;
}

// A drawer of sign-in methods at the bottom of the window, worked by tapping or dragging its tab. While it is
// open it dims the window and takes every touch and the back key. Leaving the stage closes it.
class LoginHiddenMenu : public engine::ColorLayer {
public:
    // The tags of the tab's arrows.
    enum Arrow { UpArrow, DownArrow };

    static LoginHiddenMenu* create() { return engine::create<LoginHiddenMenu>(); }
    LoginHiddenMenu() { initInner(); }

    // Not kept alive.
    void setDelegate(LoginHiddenMenuDelegate* receiver) { delegate = receiver; }
    LoginHiddenMenuDelegate* getDelegate() const { return delegate; }

    // Without animation only the drawer moves: the arrow and the dimming stay as they are.
    void showMenu(bool animated);
    void hideMenu(bool animated);
    void showArrow(int tag);

    void onClickGesture(ZQGestureRec* recognizer, ZQGestureRecClick::Context* context);
    void onDragGesture(ZQGestureRec* recognizer, ZQGestureRecDrag::Context* context);

    void onSinaLoginTouched(engine::Object*) { report(&LoginHiddenMenuDelegate::onSinaLogin); }
    void onQQLoginTouched(engine::Object*) { report(&LoginHiddenMenuDelegate::onQQLogin); }
    void onRenRenLoginTouched(engine::Object*) { report(&LoginHiddenMenuDelegate::onRenRenLogin); }
    void onGuestLoginTouched(engine::Object*) { report(&LoginHiddenMenuDelegate::onGuestLogin); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void initInner();
    float drawerHeight() const { return background->contentSize().height; }
    void slideTo(float y, Arrow arrow, std::uint8_t dimming, bool animated);
    void report(void (LoginHiddenMenuDelegate::*method)());

    LoginHiddenMenuDelegate* delegate = nullptr;
    engine::Menu* itemMenu = nullptr;
    // The tab. The rest of the drawer hangs from it.
    engine::Node* control = nullptr;
    engine::Node* background = nullptr;
    engine::Ref<ZQGestureRecClick> clickRecognizer;
    engine::Ref<ZQGestureRecDrag> dragRecognizer;
    engine::Ref<ZQTouchBlocker> touchBlocker;
    bool hidden = true;
};
