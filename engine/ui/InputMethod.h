#pragma once

#include "engine/core/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class TextInput;

struct KeyboardNotice {
    // What an on-screen keyboard covers, in world points; without area for a hardware keyboard.
    Rect area;
};

// Is told about the keyboard from its construction to its destruction.
class KeyboardObserver {
public:
    KeyboardObserver();
    KeyboardObserver(const KeyboardObserver&) = delete;
    KeyboardObserver& operator=(const KeyboardObserver&) = delete;
    virtual ~KeyboardObserver();

    virtual void onKeyboardWillShow(const KeyboardNotice&) {}
    virtual void onKeyboardWillHide(const KeyboardNotice&) {}
};

// Leads typed text to the one text input that is attached.
class InputMethod {
public:
    static InputMethod& shared();

    // Null while nothing takes text.
    TextInput* attached() const { return attached_; }

    // The enter key is a line feed.
    void insertText(std::string_view text);
    void deleteBackward();

    void announceKeyboardShow(const KeyboardNotice& notice);
    void announceKeyboardHide(const KeyboardNotice& notice);

private:
    friend class KeyboardObserver;
    friend class TextInput;

    void announce(void (KeyboardObserver::*handler)(const KeyboardNotice&), const KeyboardNotice& notice);

    TextInput* attached_ = nullptr;
    std::vector<KeyboardObserver*> observers_;
};

} // namespace engine
