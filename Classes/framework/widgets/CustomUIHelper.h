#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "framework/widgets/ZQMarketplaceDialog.h"
#include "framework/widgets/ZQModalDialog.h"

class ZQSpriteRendered;

// Makes the app's standard dialogs and buttons. All are autoreleased; the caller presents the dialogs and
// gives the buttons their handlers.
class CustomUIHelper {
public:
    // A message with a confirm button. The target and the selector may be null:
    //     CustomUIHelper::defaultDialog("...", this, &HallScene::onDialogEvent)->presentOnNode(this);
    static ZQModalDialog* defaultDialog(std::string_view text, engine::Object* target,
                                        ZQDialog::Selector selector);
    // A message that any touch closes.
    static ZQModalDialog* defaultDialog(std::string_view text);
    // A question with the buttons 确定 and 返回.
    static ZQMarketplaceDialog* defaultMDialog(std::string_view text, engine::Object* target,
                                               ZQDialog::Selector selector);
    static ZQModalDialog* testDialog(std::string_view, std::string_view, engine::Object*,
                                     const ZQDialog::Selector&) {
        return nullptr;
    }

    // Shaded by "button_null.png" while pressed or disabled, with its top-left corner at the point.
    static engine::SpriteMenuItem* maskedMenuItemSprite(std::string_view file, engine::Point topLeft);
    // Darkened while pressed, with its top-left corner at the point.
    static engine::SpriteMenuItem* maskedMenuItemSprite(engine::Sprite* sprite, engine::Point topLeft);
    // Tinted with the colour while pressed, and not placed.
    static engine::SpriteMenuItem* maskedMenuItemSprite(std::string_view file, engine::Color tint);
    // Darkened, caption and all, while pressed.
    static engine::SpriteMenuItem* maskedTextMenuItemSprite(std::string_view file, std::string_view caption,
                                                            unsigned fontSize);
    // A row of the account scene's pull-down menu.
    static engine::SpriteMenuItem* loginHiddenMenuItem(std::string_view iconFile, std::string_view caption);
    static engine::SpriteMenuItem* gameAreaItem(std::string_view name, unsigned playerCount,
                                                unsigned baseCoins);

    // A darkened copy: the pressed look.
    static engine::Sprite* selectedSprite(engine::Sprite* sprite);
    // The picture cut to a round photo.
    static ZQSpriteRendered* roundedSprite(std::string_view file);
};
