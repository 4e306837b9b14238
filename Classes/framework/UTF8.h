#pragma once

// Marks a text that reaches the screen. The sources are UTF-8 already, so there is nothing to convert.
constexpr const char* UTF8(const char* text, bool = false) {
    return text;
}
