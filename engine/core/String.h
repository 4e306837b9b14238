#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

// A text as an object, for places that take any object, such as a scene's context.
class String : public Object {
public:
    explicit String(std::string_view text = {}) : text_(text) {}

    const std::string& text() const { return text_; }

    String* copy() const override { return create<String>(text_); }
    // Strings are equal by content.
    bool isEqual(const Object* other) const override;

private:
    std::string text_;
};

// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace engine
