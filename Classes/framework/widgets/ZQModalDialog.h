#pragma once

#include "framework/widgets/ZQDialog.h"

// The message and confirmation box: a text and at most one button. Without a button, any touch closes it.
class ZQModalDialog : public ZQDialog {
public:
    static ZQModalDialog* create(std::string_view text, engine::NineSliceSprite* background,
                                 engine::MenuItem* button, engine::Object* target, Selector selector);
    static ZQModalDialog* create(std::string_view text, engine::NineSliceSprite* background,
                                 engine::MenuItem* button, Function function);

    ZQModalDialog(std::string_view text, engine::NineSliceSprite* background, engine::MenuItem* button,
                  Callback callback);

    // Sizes the panel to the label, the padding and the background's borders, and then wraps the text in a
    // box as large as the background's cap insets. A second call therefore measures that box.
    void autoResize(engine::Size minimumSize, engine::Size padding);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool overflowsBox(float widestLine) const;
    void layOut();

    engine::MenuItem* _button;
    float _unwrappedWidth;
};
