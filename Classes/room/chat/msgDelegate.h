#pragma once

#include <string>

// Takes what the player has chosen in the chat panel.
class msgDelegate {
public:
    // An expression, whose frames are named after it and numbered from 1.
    virtual void showAnimation(const std::string& name, unsigned frames) = 0;
    virtual void showCommand(const std::string& text) = 0;

protected:
    ~msgDelegate() = default;
};
