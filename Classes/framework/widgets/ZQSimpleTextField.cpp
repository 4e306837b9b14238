#include "framework/widgets/ZQSimpleTextField.h"

#include "engine/core/Utf8.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/ZQLog.h"
#include "framework/ZQStringHelper.h"

using namespace engine;

namespace {

constexpr char kMask = '*';
constexpr unsigned kClickTouchSize = 100;

std::string maskOf(std::string_view text) {
    return std::string(utf8::length(text), kMask);
}

} // namespace

ZQSimpleTextField::ZQSimpleTextField(std::string_view placeholder, std::string_view fontName,
                                     unsigned fontSize, NineSliceSprite* background)
    : _background(background),
      _label(makeRef<TextInput>(placeholder, static_cast<float>(fontSize), fontName)),
      _click(ZQGestureRecClick::create(this)) {
    addChild(background, {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    addChild(_label, {.anchor = anchor::kTopLeft});
    _label->setHorizontalAlignment(HorizontalAlignment::Center);
    _label->setVerticalAlignment(VerticalAlignment::Center);
    _label->setDelegate(this);
    setDimensions({background->capInsets().origin, background->preferredSize()});

    _click->setTarget(this, &ZQSimpleTextField::onTextFieldClicked);
    _click->setTouchSize(kClickTouchSize);

    Node::setContentSize(background->preferredSize());
    setAnchor(anchor::kCenter);
}

ZQSimpleTextField::~ZQSimpleTextField() {
    _label->setDelegate(nullptr);
}

void ZQSimpleTextField::setText(std::string_view text) {
    if (_security) {
        _realText = text;
        _label->setText(maskOf(_realText));
    } else {
        _label->setText(text);
    }
}

unsigned ZQSimpleTextField::charCount(std::string_view text) {
    return static_cast<unsigned>(utf8::length(text));
}

void ZQSimpleTextField::setSecurity(bool on) {
    _security = on;
    // Masks that are still showing stand for the real text; anything else was put in since, and carries over.
    if (on && _label->text() != maskOf(_realText))
        setText(_label->text());
}

void ZQSimpleTextField::setDimensions(Rect rect) {
    _fieldRect = {{rect.origin.x, _background->preferredSize().height - rect.origin.y}, rect.size};
    _label->setPosition(_fieldRect.origin);
    _label->setDimensions(rect.size);
}

void ZQSimpleTextField::setContentSize(Size size) {
    _label->setDimensions(_label->dimensions() + (size - contentSize()));
    _background->setPreferredSize(size);
    Node::setContentSize(size);
}

void ZQSimpleTextField::onEnterStage() {
    Node::onEnterStage();
    TouchDispatcher::shared().add(this, 0, Swallow::No);
    _click->startRecognise();
}

void ZQSimpleTextField::onLeaveStage() {
    if (_label->isAttached())
        _label->detach();
    TouchDispatcher::shared().remove(this);
    _click->stopRecognise();
    Node::onLeaveStage();
}

void ZQSimpleTextField::onTextFieldClicked(Object*, Object*) {
    _label->attach();
}

bool ZQSimpleTextField::onTouchBegan(const Touch& touch) {
    const bool isOnText = Rect{{}, _fieldRect.size}.contains(_label->toLocal(touch.location));
    if (isVisible() && isOnStage() && _label->isAttached() && !isOnText)
        _label->detach();
    return false;
}

Verdict ZQSimpleTextField::onTextFieldAttach(TextInput*) {
    if (_delegate)
        _delegate->onAttachWithIME(this);
    return Verdict::Allow;
}

Verdict ZQSimpleTextField::onTextFieldDetach(TextInput*) {
    if (_delegate)
        _delegate->onDetachWithIME(this);
    return Verdict::Allow;
}

Verdict ZQSimpleTextField::onTextFieldInsertText(TextInput*, std::string_view typed) {
    const bool isEnter = typed.ends_with('\n') || typed.ends_with('\r');
    std::string text(typed);
    if (isEnter)
        text = ZQStringHelper::filterLineBreake(text.c_str());

    if (_label->characterCount() + charCount(text) > _charLimit)
        return Verdict::Refuse;
    if (!_security)
        return Verdict::Allow;

    setText(_realText + text);
    if (isEnter)
        _label->detach();
    return Verdict::Refuse;
}

Verdict ZQSimpleTextField::onTextFieldDeleteBackward(TextInput*, std::string_view last) {
    ZQLog::info("text field delete backward text:[%s] len:[%zu]", std::string(last).c_str(), last.size());
    if (!_security)
        return Verdict::Allow;
    if (!ZQAssert(!_realText.empty()))
        return Verdict::Refuse;

    _realText.resize(_realText.size() - utf8::lastCharacter(_realText).size());
    return Verdict::Allow;
}

void ZQSimpleTextField::onKeyboardWillShow(const KeyboardNotice& notice) {
    const bool isOnScreenKeyboard = notice.area.size != Size{};
    if (!isOnScreenKeyboard || !worldBox().intersects(notice.area))
        return;
    _coveredByKeyboard = true;
    if (_delegate)
        _delegate->onKeyboardWillShow(this, notice);
}

void ZQSimpleTextField::onKeyboardWillHide(const KeyboardNotice& notice) {
    if (_coveredByKeyboard && _delegate)
        _delegate->onKeyboardWillHide(this, notice);
}
