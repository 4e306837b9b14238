#pragma once

#include "engine/ui/Label.h"

namespace engine {

class TextInput;

enum class Verdict { Allow, Refuse };

// Is asked before a text input does anything. A delegate that does the work itself refuses.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;

    virtual Verdict onTextFieldAttach(TextInput*) { return Verdict::Allow; }
    virtual Verdict onTextFieldDetach(TextInput*) { return Verdict::Allow; }
    // Gets the typed text up to its first line feed, and then, if there was one, a line feed alone.
    // Allowing that line feed detaches the input.
    virtual Verdict onTextFieldInsertText(TextInput*, std::string_view) { return Verdict::Allow; }
    // Gets the bytes of the last character. Not asked while the text is empty.
    virtual Verdict onTextFieldDeleteBackward(TextInput*, std::string_view) { return Verdict::Allow; }
};

// One editable line. It shows a placeholder while its text is empty and a caret while it is attached.
// With dimensions, it shows as much of its text as fits: of its end while attached, else of its beginning.
class TextInput : public Label {
public:
    TextInput(std::string_view placeholder, float fontSize, std::string_view fontName = {});
    ~TextInput() override;

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);
    Color placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }

    std::size_t characterCount() const;

    // Not kept alive.
    void setDelegate(TextInputDelegate* delegate) { delegate_ = delegate; }

    // Starts and stops taking typed text; false if a delegate refused. Attaching detaches the input that
    // was attached before, and leaving the stage detaches too.
    bool attach();
    bool detach();
    bool isAttached() const;

    void insertText(std::string_view typed);
    void deleteBackward();

    std::string_view shownText() const override { return text().empty() ? placeholder_ : shown_; }

protected:
    void onLeaveStage() override;
    void draw(Canvas& canvas, const Transform& transform) override;
    Color shownTint() const override;
    TextLayout layOut(Font& font) const override;

private:
    void restartCaret();

    std::string placeholder_;
    Color placeholderColor_{127, 127, 127};
    TextInputDelegate* delegate_ = nullptr;
    bool caretLit_ = false;
    // The part of the text that fits, found each time the text is laid out.
    mutable std::string shown_;
};

} // namespace engine
