#pragma once

#include <cstdarg>
#include <string>

// Everything here may be used from any thread.

// The non-fatal check: a false condition raises a message box, and the code goes on. It yields the
// condition, so that a caller can give up with `if (!ZQAssert(scene)) return;`.
#define ZQAssert(condition) ZQAssertAt(static_cast<bool>(condition), __FILE__, __func__, __LINE__)
bool ZQAssertAt(bool holds, const char* file, const char* function, int line);

// Lines in the platform's log under the tag "ZQLog".
namespace ZQLog {
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);
} // namespace ZQLog

// printf-style formatting, cut to 1023 bytes.
[[gnu::format(printf, 1, 0)]] std::string stringWithFormatArgs(const char* format, va_list args);
[[gnu::format(printf, 1, 2)]] std::string stringWithFormat(const char* format, ...);

// The part of the path after its last backslash.
std::string fileName(const std::string& path);

// The formatted message behind a prefix that names its kind and its origin.
std::string genInfoMessage(const char* file, const char* function, const char* format, va_list args);
std::string genWarningMessage(const char* file, const char* function, int line, const char* format,
                              va_list args);
std::string genErrorMessage(const char* file, const char* function, int line, const char* format,
                            va_list args);

// Tracing is switched off: these write nothing.
inline void __ZQLogInfo(const char*, const char*, const char*, ...) {}
inline void __ZQLogWarning(const char*, const char*, int, const char*, ...) {}
inline void __ZQLogError(const char*, const char*, int, const char*, ...) {}

// Show the message in a box titled "Info", "Warning" or "Error".
[[gnu::format(printf, 3, 4)]] void __ZQPopInfo(const char* file, const char* function, const char* format,
                                               ...);
[[gnu::format(printf, 4, 5)]] void __ZQPopWarning(const char* file, const char* function, int line,
                                                  const char* format, ...);
[[gnu::format(printf, 4, 5)]] void __ZQPopError(const char* file, const char* function, int line,
                                                const char* format, ...);
