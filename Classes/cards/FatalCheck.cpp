/*
 * Prints the failed condition and its place to stderr, then aborts the process.
 */
#include "FatalCheck.h"

#include <cstdio>
#include <cstdlib>

void failCardsCheck(const char* file, int line, const char* function, const char* expression) {
    std::fprintf(stderr, "%s:%d: %s: assertion \"%s\" failed\n", file, line, function, expression);
    std::abort();
}
