/*
 * Passes typing to the attached input and keyboard notices to the observers, which enter and leave
 * the list by their constructor and destructor.
 */
#include "engine/ui/InputMethod.h"

#include "engine/ui/TextInput.h"

#include <algorithm>

namespace engine {

KeyboardObserver::KeyboardObserver() {
    InputMethod::shared().observers_.push_back(this);
}

KeyboardObserver::~KeyboardObserver() {
    std::erase(InputMethod::shared().observers_, this);
}

InputMethod& InputMethod::shared() {
    static auto& inputMethod = *new InputMethod;
    return inputMethod;
}

void InputMethod::insertText(std::string_view text) {
    // The reference keeps the input alive should handling the text release it. With nothing
    // attached, the text is dropped.
    if (const Ref<TextInput> input = attached_)
        input->insertText(text);
}

void InputMethod::deleteBackward() {
    if (const Ref<TextInput> input = attached_)
        input->deleteBackward();
}

void InputMethod::announceKeyboardShow(const KeyboardNotice& notice) {
    announce(&KeyboardObserver::onKeyboardWillShow, notice);
}

void InputMethod::announceKeyboardHide(const KeyboardNotice& notice) {
    announce(&KeyboardObserver::onKeyboardWillHide, notice);
}

void InputMethod::announce(void (KeyboardObserver::*handler)(const KeyboardNotice&),
                           const KeyboardNotice& notice) {
    // A handler may create or destroy observers. The copy keeps the loop valid, and the lookup
    // skips a pointer whose observer has gone since.
    for (KeyboardObserver* observer : std::vector(observers_))
        if (std::ranges::count(observers_, observer) > 0)
            (observer->*handler)(notice);
}

} // namespace engine
