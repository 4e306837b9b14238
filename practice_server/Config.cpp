/*
 * Writes log lines to standard error, each behind a fixed prefix.
 */
#include "practice_server/Config.h"

#include <cstdio>

namespace practice {

void logToStandardError(const std::string& line) {
    std::fprintf(stderr, "practice-server: %s\n", line.c_str());
}

} // namespace practice
