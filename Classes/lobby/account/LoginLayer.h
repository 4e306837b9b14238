/*
 * Holds the account and password fields of the sign-in form and passes its buttons on to other
 * scenes or to the owning LoginScene. Sign-up and password recovery open scenes of their own,
 * while onYOUKE() calls LoginScene::onGuestLogin() through ownerScene.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "lobby/account/LoginScene.h"

class ZQSimpleTextField;

namespace engine {
class MenuItem;
}

// The sign-in form. It remembers the last account in the stored settings, and the last password in the
// credential store alone.
class LoginScene::LoginLayer : public engine::Layer {
public:
    static LoginLayer* create() { return engine::create<LoginLayer>(); }
    LoginLayer();

    ZQSimpleTextField* getAccountField() const { return accountField; }
    ZQSimpleTextField* getPassWordField() const { return passWordField; }
    void fillFromRemembered();

    void onLoginTouched(engine::Object* sender);
    void onQuickSignupTouched(engine::Object*) { openScene(SceneNames::kRegister); }
    void onFindPasswordTouched(engine::Object*) { openScene(SceneNames::kRetrievePassWord); }
    void onSingleTouched(engine::Object* sender);
    void onYOUKE(engine::Object*) { ownerScene->onGuestLogin(); }
    void onUnsoundButtonTouch(engine::Object* sender);
    void onPhotoTouched(engine::Object*) {}
    void onPurseTouched(engine::Object*) {}

    // create() leaves this null; LoginScene::initNodes() sets it before the form joins the scene,
    // and onYOUKE() relies on that.
    LoginScene* ownerScene = nullptr;

private:
    void addMenu();

    engine::MenuItem* soundItem = nullptr;
    engine::Node* soundOffMarker = nullptr;
    ZQSimpleTextField* passWordField = nullptr;
    ZQSimpleTextField* accountField = nullptr;
};
