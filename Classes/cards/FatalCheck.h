#pragma once

[[noreturn]] void failCardsCheck(const char* file, int line, const char* function, const char* expression);

// Stops the process when a caller breaks a requirement. Unlike assert, it stays on in a release build.
#define CARDS_CHECK(expression)                                                                              \
    ((expression) ? void() : failCardsCheck(__FILE__, __LINE__, __func__, #expression))
