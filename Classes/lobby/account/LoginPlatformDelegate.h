#pragma once

#include "common/HostBridge.h"
#include "common/UserData.h"
#include "lobby/account/LoginHiddenMenuDelegate.h"

// Has the host app sign in with the chosen platform. LoginScene::OnSchedule() reads the outcome.
class LoginPlatformDelegate : public LoginHiddenMenuDelegate {
public:
    void onSinaLogin() override { PlatformLogin(UserData::SinaWeibo); }
    void onQQLogin() override { PlatformLogin(UserData::QQ); }
    void onRenRenLogin() override { PlatformLogin(UserData::RenRen); }
    void onGuestLogin() override {}
};
