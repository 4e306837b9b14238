#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void ZQCheckFailed(const char* file, int line, const char* function, const char* text) {
    std::fprintf(stderr, "%s:%d: %s: assertion \"%s\" failed\n", file, line, function, text);
    std::abort();
}

// The fatal check. Unlike assert it is evaluated in every build, so the condition may have effects.
#define ZQCheck(condition) ((condition) ? void() : ZQCheckFailed(__FILE__, __LINE__, __func__, #condition))
