/*
 * Compares texts by content, and formats in two passes, measuring and then writing.
 */
#include "engine/core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

bool String::isEqual(const Object* other) const {
    const auto* string = dynamic_cast<const String*>(other);
    return string && string->text_ == text_;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // Measuring uses up the argument list, hence the second va_start; a negative length, an error,
    // ends as an empty text.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
