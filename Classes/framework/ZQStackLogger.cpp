/*
 * Keeps the last few formatted texts in one process-wide list, oldest first, and hands them back
 * counted from the newest.
 */
#include "framework/ZQStackLogger.h"

#include "framework/ZQLog.h"

ZQStackLogger* ZQStackLogger::shared() {
    // Never destroyed: worker threads may read it while the process exits.
    static auto* const instance = new ZQStackLogger;
    return instance;
}

void ZQStackLogger::log(const char* file, const char* function, int, const char* format, ...) {
    va_list args;
    va_start(args, format);
    _logs.push_back(genInfoMessage(file, function, format, args));
    va_end(args);
    // With a capacity of 10, the eleventh text pushes out the first.
    if (_logs.size() > _capacity)
        _logs.pop_front();
}

std::string ZQStackLogger::getLogFromLast(unsigned n) const {
    return n < _logs.size() ? _logs.rbegin()[n] : std::string();
}
