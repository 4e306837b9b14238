/*
 * Edits a line of text and draws its caret. The shared InputMethod records which input is
 * attached, and isAttached() reads that record, so at most one input is attached at a time.
 * attach() and detach() change it, announce the keyboard and run or stop the caret's timer.
 * Attaching, detaching and editing each ask the delegate first, and layOut() picks the part of the
 * text to show.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"
#include "engine/ui/InputMethod.h"

namespace engine {
namespace {

constexpr std::string_view kCaretTimer = "caret";
constexpr float kCaretBlinkTime = 0.5f;

// The longest end of the text that is no wider than the room.
std::string_view fittingEnd(std::string_view text, Font& font, float fontSize, float room) {
    // Starts as the whole text and loses each character that fits, so what remains is what is cut
    // off. With room for 25 and characters 10 wide, "abcd" keeps "ab" hidden and shows "cd".
    std::string_view hidden = text;
    while (!hidden.empty()) {
        const std::string_view last = utf8::lastCharacter(hidden);
        room -= TextLayout(last, font, fontSize, 0).size().width;
        if (room < 0)
            break;
        hidden.remove_suffix(last.size());
    }
    return text.substr(hidden.size());
}

// The longest beginning of the text that is no wider than the room.
std::string_view fittingBeginning(std::string_view text, Font& font, float fontSize, float room) {
    std::string_view hidden = text;
    while (!hidden.empty()) {
        const std::string_view first = utf8::firstCharacter(hidden);
        room -= TextLayout(first, font, fontSize, 0).size().width;
        if (room < 0)
            break;
        hidden.remove_prefix(first.size());
    }
    // What is left over lies at the end here, so its size is taken off: "abcd" with "cd" hidden
    // gives the first 2 bytes.
    return text.substr(0, text.size() - hidden.size());
}

} // namespace

TextInput::TextInput(std::string_view placeholder, float fontSize, std::string_view fontName)
    : Label({}, fontSize, fontName) {
    setPlaceholder(placeholder);
}

TextInput::~TextInput() {
    // Clears the record directly, since detach() would ask the delegate, which may refuse or no
    // longer exist.
    if (isAttached())
        InputMethod::shared().attached_ = nullptr;
}

void TextInput::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

std::size_t TextInput::characterCount() const {
    return utf8::length(text());
}

bool TextInput::isAttached() const {
    return InputMethod::shared().attached() == this;
}

bool TextInput::attach() {
    if (isAttached())
        return true;
    InputMethod& inputMethod = InputMethod::shared();
    // The other input has to let go first. If its delegate refuses, nothing changes and this
    // input's own delegate is not asked.
    if (inputMethod.attached() && !inputMethod.attached()->detach())
        return false;
    if (delegate_ && delegate_->onTextFieldAttach(this) == Verdict::Refuse)
        return false;
    inputMethod.attached_ = this;
    inputMethod.announceKeyboardShow({});
    // Being attached changes which end of the text layOut() shows.
    refresh();
    restartCaret();
    return true;
}

bool TextInput::detach() {
    if (!isAttached())
        return true;
    if (delegate_ && delegate_->onTextFieldDetach(this) == Verdict::Refuse)
        return false;
    InputMethod::shared().attached_ = nullptr;
    InputMethod::shared().announceKeyboardHide({});
    unschedule(kCaretTimer);
    refresh();
    return true;
}

void TextInput::insertText(std::string_view typed) {
    const auto allowed = [this](std::string_view text) {
        return !delegate_ || delegate_->onTextFieldInsertText(this, text) == Verdict::Allow;
    };
    // Without a line feed, find() gives npos and the whole text is taken. "ok\nmore" gives "ok";
    // the shorter size tells below that a line feed followed, and "more" is dropped.
    const std::string_view line = typed.substr(0, typed.find('\n'));
    if (!line.empty() && allowed(line))
        setText(text() + std::string(line));
    if (line.size() < typed.size() && allowed("\n"))
        detach();
    // Keeps the caret lit while the player types, and does nothing if the line feed has just
    // detached the input.
    restartCaret();
}

void TextInput::deleteBackward() {
    if (text().empty())
        return;
    // A copy, because the delegate may change the text while it holds these bytes. For the same
    // reason the last character is looked up again below.
    const std::string last(utf8::lastCharacter(text()));
    if (!delegate_ || delegate_->onTextFieldDeleteBackward(this, last) == Verdict::Allow)
        setText(text().substr(0, text().size() - utf8::lastCharacter(text()).size()));
    restartCaret();
}

void TextInput::onLeaveStage() {
    detach();
    Label::onLeaveStage();
}

void TextInput::restartCaret() {
    if (!isAttached())
        return;
    caretLit_ = true;
    schedule(kCaretTimer, kCaretBlinkTime, [this] { caretLit_ = !caretLit_; });
}

Color TextInput::shownTint() const {
    const Color shown = text().empty() ? placeholderColor_ : color();
    // The opacity is the label's own, so a placeholder fades along with the input.
    return {shown.r, shown.g, shown.b, opacity()};
}

TextLayout TextInput::layOut(Font& font) const {
    const float room = dimensions().width;
    // While typing, the end is where the caret is; otherwise the text reads from its beginning.
    const auto fitting = isAttached() ? fittingEnd : fittingBeginning;
    // A width of 0 sets no limit. This must precede the next line, where shownText() returns
    // shown_ unless the text is empty.
    shown_ = room > 0 ? fitting(text(), font, fontSize(), room) : text();
    return {shownText(), font, fontSize(), 0};
}

void TextInput::draw(Canvas& canvas, const Transform& transform) {
    Label::draw(canvas, transform);
    if (!isAttached() || !caretLit_)
        return;
    const Rect letters = textRect();
    const Size caret{fontSize() / 14, fontSize()};
    // With no text the letters are the placeholder's, and the caret stands just before them;
    // otherwise it follows the last letter shown. At a font size of 28 it is 2 wide.
    const float x = text().empty() ? letters.minX() - caret.width : letters.maxX();
    canvas.fill({{x, letters.center().y - caret.height / 2}, caret}, transform, tint());
}

} // namespace engine
