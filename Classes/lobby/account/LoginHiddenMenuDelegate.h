#pragma once

// Is told which way of signing in the player has chosen.
class LoginHiddenMenuDelegate {
public:
    virtual ~LoginHiddenMenuDelegate() = default;

    virtual void onSinaLogin() = 0;
    virtual void onQQLogin() = 0;
    virtual void onRenRenLogin() = 0;
    virtual void onGuestLogin() = 0;
};
