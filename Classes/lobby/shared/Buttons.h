#pragma once

#include "framework/widgets/CustomUIHelper.h"

// A picture, anchored at its centre, that is tinted while it is pressed.
inline engine::MenuItem* dimmingButton(std::string_view file, engine::MenuItem::Handler handler,
                                       engine::Color tint = {100, 100, 100, 100}) {
    engine::MenuItem* button = CustomUIHelper::maskedMenuItemSprite(file, tint);
    button->setHandler(std::move(handler));
    return button;
}
