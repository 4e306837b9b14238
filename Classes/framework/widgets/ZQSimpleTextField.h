#pragma once

#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/InputMethod.h"
#include "engine/ui/TextInput.h"
#include "framework/ZQGestureRec.h"

#include <cstdint>
#include <limits>
#include <string>

class ZQSimpleTextField;

class ZQSimpleTextFieldDelegate {
public:
    virtual ~ZQSimpleTextFieldDelegate() = default;

    // Only for a keyboard that covers the field.
    virtual void onKeyboardWillShow(ZQSimpleTextField*, const engine::KeyboardNotice&) {}
    virtual void onKeyboardWillHide(ZQSimpleTextField*, const engine::KeyboardNotice&) {}
    virtual void onAttachWithIME(ZQSimpleTextField*) {}
    virtual void onDetachWithIME(ZQSimpleTextField*) {}
};

// One line of input on a stretchable background, placed by its centre. A click opens the keyboard; the enter
// key or a touch elsewhere closes it. Under a ZQTouchBlocker, register both the field and getGestureRec().
class ZQSimpleTextField : public engine::Node,
                          public engine::KeyboardObserver,
                          public engine::TextInputDelegate,
                          public engine::TouchDelegate {
public:
    // An empty font name is the default font.
    static ZQSimpleTextField* create(std::string_view placeholder, std::string_view fontName,
                                     unsigned fontSize, engine::NineSliceSprite* background) {
        return engine::create<ZQSimpleTextField>(placeholder, fontName, fontSize, background);
    }

    ZQSimpleTextField(std::string_view placeholder, std::string_view fontName, unsigned fontSize,
                      engine::NineSliceSprite* background);
    ~ZQSimpleTextField() override;

    // The real text, in password mode too. Setting it ignores the limit.
    const std::string& getText() const { return _security ? _realText : _label->text(); }
    void setText(std::string_view text);
    unsigned getCharCount() const { return charCount(getText()); }
    static unsigned charCount(std::string_view text);

    // Password mode shows a mask for each character.
    bool getSecurity() const { return _security; }
    void setSecurity(bool on);

    // Typed text that would exceed the limit is refused whole.
    uint32_t getCharLimit() const { return _charLimit; }
    void setCharLimit(uint32_t limit) { _charLimit = limit; }

    // Where the text goes, measured from the background's top-left corner with y pointing down.
    void setDimensions(engine::Rect rect);
    // The text's top-left corner in the field's own space, and its size.
    engine::Rect getFieldRect() const { return _fieldRect; }

    engine::Size getContentSize() const { return contentSize(); }
    void setContentSize(engine::Size size) override;

    const std::string& getPlaceHolder() const { return _label->placeholder(); }
    void setPlaceHolder(std::string_view text) { _label->setPlaceholder(text); }
    engine::Color getPlaceHolderColor() const { return _label->placeholderColor(); }
    void setPlaceHolderColor(engine::Color color) { _label->setPlaceholderColor(color); }
    engine::Color getTextColor() const { return _label->color(); }
    void setTextColor(engine::Color color) { _label->setColor(color); }
    const std::string& getFont() const { return _label->fontName(); }
    void setFont(std::string_view name) { _label->setFontName(name); }
    float getFontSize() const { return _label->fontSize(); }
    void setFontSize(float size) { _label->setFontSize(size); }
    engine::HorizontalAlignment getHorizonAlignment() const { return _label->horizontalAlignment(); }
    void setHorizonAlignment(engine::HorizontalAlignment alignment) {
        _label->setHorizontalAlignment(alignment);
    }
    engine::VerticalAlignment getVerticalAlignment() const { return _label->verticalAlignment(); }
    void setVerticalAlignment(engine::VerticalAlignment alignment) {
        _label->setVerticalAlignment(alignment);
    }

    // Not kept alive.
    ZQSimpleTextFieldDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ZQSimpleTextFieldDelegate* delegate) { _delegate = delegate; }

    ZQGestureRecClick* getGestureRec() const { return _click; }
    void onTextFieldClicked(engine::Object* recogniser, engine::Object* context);

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    engine::Verdict onTextFieldAttach(engine::TextInput*) override;
    engine::Verdict onTextFieldDetach(engine::TextInput*) override;
    engine::Verdict onTextFieldInsertText(engine::TextInput*, std::string_view typed) override;
    engine::Verdict onTextFieldDeleteBackward(engine::TextInput*, std::string_view last) override;
    void onKeyboardWillShow(const engine::KeyboardNotice& notice) override;
    void onKeyboardWillHide(const engine::KeyboardNotice& notice) override;

    engine::Ref<engine::NineSliceSprite> _background;
    engine::Ref<engine::TextInput> _label;
    engine::Ref<ZQGestureRecClick> _click;
    ZQSimpleTextFieldDelegate* _delegate = nullptr;
    bool _security = false;
    bool _coveredByKeyboard = false;
    // In password mode the label only ever holds masks, so no password character can reach the log.
    std::string _realText;
    uint32_t _charLimit = std::numeric_limits<uint32_t>::max();
    engine::Rect _fieldRect;
};
