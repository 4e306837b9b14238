/*
 * Assembles dialogs and menu buttons out of picture files and captions. Dialogs share one
 * nine-slice panel picture and differ in its insets, their size and their buttons. Each button
 * becomes a menu item whose pressed look is either the same picture under an overlay or a tinted
 * rendering of the finished face. Whatever should appear in that rendering therefore has to be on
 * the sprite before the item is made.
 */
#include "framework/widgets/CustomUIHelper.h"

#include "engine/core/String.h"
#include "framework/ZQNodeHelper.h"
#include "framework/ZQRenderHelper.h"

using namespace engine;

namespace {

// Black at 128 of 255, so about half of the picture's brightness is left.
constexpr Color kPressedTint{0, 0, 0, 128};

// The part of the panel that stretches: 300 by 250, starting 77 from the left and 78 from the top.
// The borders around it keep their size.
constexpr Rect kDialogInsets{77, 78, 300, 250};
constexpr Rect kMarketplaceInsets{77, 78, 500, 673};
constexpr Size kMessageMinimum{566, 353};
constexpr Size kQuestionMinimum{670, 670};
constexpr Size kQuestionPadding{100, 100};

NineSliceSprite* dialogPanel(Rect capInsets) {
    return create<NineSliceSprite>("login_info_bg.png", capInsets);
}

// The overlay is a child at the lower-left corner, so it is drawn over the picture and moves with
// it.
Sprite* shadedSprite(std::string_view file) {
    auto* sprite = create<Sprite>(file);
    sprite->add<Sprite>({.anchor = anchor::kBottomLeft}, "button_null.png");
    return sprite;
}

// The sprite itself serves as the normal face; only the pressed face is rendered anew.
SpriteMenuItem* tintedItem(Sprite* sprite, Color tint = kPressedTint) {
    return create<SpriteMenuItem>(sprite, ZQRenderHelper::renderColoredSprite(sprite, tint));
}

SpriteMenuItem* hungAt(SpriteMenuItem* item, Point topLeft) {
    item->place({.at = topLeft, .anchor = anchor::kTopLeft});
    return item;
}

} // namespace

ZQModalDialog* CustomUIHelper::defaultDialog(std::string_view text, Object* target,
                                             ZQDialog::Selector selector) {
    auto* button = maskedTextMenuItemSprite("market_btn_buy.png", "", 30);
    auto* dialog =
        ZQModalDialog::create(text, dialogPanel(kDialogInsets), button, target, std::move(selector));
    dialog->autoResize(kQuestionMinimum, kQuestionPadding);
    return dialog;
}

ZQModalDialog* CustomUIHelper::defaultDialog(std::string_view text) {
    auto* dialog = ZQModalDialog::create(text, dialogPanel(kDialogInsets), nullptr, nullptr, nullptr);
    dialog->autoResize(kMessageMinimum, {});
    return dialog;
}

ZQMarketplaceDialog* CustomUIHelper::defaultMDialog(std::string_view text, Object* target,
                                                    ZQDialog::Selector selector) {
    // This dialog does not resize itself, and its buttons would hang outside an unstretched panel.
    auto* panel = dialogPanel(kMarketplaceInsets);
    // Comes to 770 by 670: the padding widens the panel but adds nothing to its height.
    panel->setPreferredSize(kQuestionMinimum + Size{kQuestionPadding.width, 0});

    const auto button = [](std::string_view caption) {
        return maskedTextMenuItemSprite("common_greenbtn.png", caption, 50);
    };
    return ZQMarketplaceDialog::create(text, panel, button("确定"), button("返回"), target,
                                       std::move(selector));
}

SpriteMenuItem* CustomUIHelper::maskedMenuItemSprite(std::string_view file, Point topLeft) {
    // The pressed and the disabled look each need a sprite of their own, as a node can have only
    // one parent.
    return hungAt(create<SpriteMenuItem>(create<Sprite>(file), shadedSprite(file), shadedSprite(file)),
                  topLeft);
}

SpriteMenuItem* CustomUIHelper::maskedMenuItemSprite(Sprite* sprite, Point topLeft) {
    return hungAt(tintedItem(sprite), topLeft);
}

SpriteMenuItem* CustomUIHelper::maskedMenuItemSprite(std::string_view file, Color tint) {
    return tintedItem(create<Sprite>(file), tint);
}

SpriteMenuItem* CustomUIHelper::maskedTextMenuItemSprite(std::string_view file, std::string_view caption,
                                                         unsigned fontSize) {
    auto* face = create<Sprite>(file);
    // Added before tintedItem() renders the face; added later, the caption would be missing from
    // the pressed look.
    face->add<Label>({.at = ZQNodeHelper::nodeCenter(face)}, caption, static_cast<float>(fontSize));
    return tintedItem(face);
}

SpriteMenuItem* CustomUIHelper::loginHiddenMenuItem(std::string_view iconFile, std::string_view caption) {
    // Icon and caption are both at height 50, the icon 155 to the left, and both are in place
    // before the row is rendered for its pressed look.
    auto* row = create<Sprite>("login_hm_btn.png");
    row->add<Label>({.at = {210, 50}}, caption, 35);
    row->add<Sprite>({.at = {55, 50}}, iconFile);
    return tintedItem(row);
}

SpriteMenuItem* CustomUIHelper::gameAreaItem(std::string_view name, unsigned /*playerCount*/,
                                             unsigned baseCoins) {
    // The Point picks the overload with the overlay; the origin is only a starting place until the
    // caller moves the item.
    auto* item = maskedMenuItemSprite("hall_area.png", Point{});
    // The labels hang on the item and not on one of its pictures, so a single set serves the
    // normal, pressed and disabled looks. Anchored at the lower left, a longer text grows to the
    // right and its start stays put.
    const auto addLabel = [item](std::string_view text, float fontSize, Point corner) {
        item->add<Label>({.at = corner, .anchor = anchor::kBottomLeft}, text, fontSize);
    };
    addLabel(name, 45, {56, 112});
    addLabel("在线", 33, {52, 31});
    // A base of 500 reads "底注: 500 金币".
    addLabel(format("底注: %u 金币", baseCoins), 33, {319, 31});
    return item;
}

Sprite* CustomUIHelper::selectedSprite(Sprite* sprite) {
    return ZQRenderHelper::renderColoredSprite(sprite, kPressedTint);
}

ZQSpriteRendered* CustomUIHelper::roundedSprite(std::string_view file) {
    // Nothing of the mask's own colour is drawn; what is already there is multiplied by the mask's
    // alpha. Alpha 255 keeps the photo, 0 clears it, and 128 on a soft edge leaves about half.
    constexpr Blend kKeepWhereOpaque{BlendFactor::Zero, BlendFactor::SourceAlpha};
    auto* photo = create<Sprite>(file);
    auto* mask = create<Sprite>("photo_roundmask.png");
    // The mask has to reach the photo's edges, since pixels it does not cover would not be cut.
    ZQNodeHelper::scaleNodeToSize(mask, photo->contentSize());
    return ZQRenderHelper::renderMaskedSprite(photo, mask, Blend{}, kKeepWhereOpaque);
}
