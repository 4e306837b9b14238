#include "framework/widgets/ZQModalDialog.h"

#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

// The text is 60 points high on a page 1920 wide.
constexpr float kFontSizePerWindowWidth = 60.0f / 1920;
// A panel is never made so wide that it must be shown smaller than this.
constexpr float kLeastReadableScale = 0.6f;
constexpr float kTextToButtonGap = 8;

} // namespace

ZQModalDialog* ZQModalDialog::create(std::string_view text, NineSliceSprite* background, MenuItem* button,
                                     Object* target, Selector selector) {
    return engine::create<ZQModalDialog>(text, background, button, Callback{target, std::move(selector)});
}

ZQModalDialog* ZQModalDialog::create(std::string_view text, NineSliceSprite* background, MenuItem* button,
                                     Function function) {
    return engine::create<ZQModalDialog>(text, background, button, Callback{.function = std::move(function)});
}

ZQModalDialog::ZQModalDialog(std::string_view text, NineSliceSprite* background, MenuItem* button,
                             Callback callback)
    : ZQDialog(text, windowSize().width * kFontSizePerWindowWidth, background, std::move(callback)),
      _button(button), _unwrappedWidth(label()->contentSize().width) {
    if (button)
        addButtons({button}, calcBtnPos());
    layOut();
}

void ZQModalDialog::autoResize(Size minimumSize, Size padding) {
    const Size surround = padding + borders();
    const float widestLine = windowSize().width / kLeastReadableScale - surround.width;

    Size textSize = label()->contentSize();
    label()->setDimensions(background()->capInsets().size);
    if (overflowsBox(widestLine)) {
        label()->setDimensions({std::min(_unwrappedWidth, widestLine), 0});
        textSize = label()->contentSize();
        if (_button) // The text stays centred, so it needs this room on both sides.
            textSize.height += 2 * _button->contentSize().height;
    }

    const Size size = textSize + surround;
    background()->setPreferredSize(
        {std::max(size.width, minimumSize.width), std::max(size.height, minimumSize.height)});
    layOut();
}

// A text that is too long for the box has to wrap across the whole panel to stay readable.
bool ZQModalDialog::overflowsBox(float widestLine) const {
    return _unwrappedWidth > widestLine || label()->textRect().size.height > label()->dimensions().height;
}

void ZQModalDialog::layOut() {
    label()->place({.at = calcLabelPos(), .scale = 1});
    if (_button) {
        menu()->setPosition(calcBtnPos());
        _button->setScale(1);
    }

    // On a panel that is shown small, the button wins its size back, and the text as far as there is room.
    const float magnification = 1 / fitToWindow();
    Size room = background()->preferredSize() - borders();
    if (_button) {
        _button->setScale(magnification);
        const float buttonTop = calcBtnPos().y + _button->boundingBox().maxY();
        room.height = std::min(room.height, 2 * (calcLabelPos().y - buttonTop - kTextToButtonGap));
    }
    const Size text = label()->textRect().size;
    if (text.width > 0)
        label()->setScale(std::min({magnification, room.width / text.width, room.height / text.height}));
}

bool ZQModalDialog::onTouchBegan(const Touch& touch) {
    ZQDialog::onTouchBegan(touch);
    if (!_button)
        dismiss();
    return false;
}
