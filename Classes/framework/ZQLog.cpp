/*
 * Formats printf-style text and sends it to the platform's log or to a message box. The variadic
 * functions collect their arguments and hand them on as a va_list to stringWithFormatArgs, where
 * the formatting happens. Boxed messages first pass through a gen function, which puts the kind
 * and origin in front. The functions share no changing state, as each builds its text in local
 * buffers and strings.
 */
#include "framework/ZQLog.h"

#include "engine/app/MessageBox.h"
#include "engine/platform/Log.h"

#include <cstdio>

// The arguments after `format` can be reached only in the variadic function itself.
#define WITH_ARGS(statement)                                                                                 \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    statement;                                                                                               \
    va_end(args)

namespace {

constexpr std::string_view kTag = "ZQLog";
constexpr size_t kMaxTextLength = 1023;
constexpr size_t kMaxAssertionLength = 255;

// The prefix is never used as a format: a file's or a function's name may hold a percent sign.
std::string withPrefix(const std::string& prefix, const char* format, va_list args) {
    // The cut covers prefix and text together: a prefix of 40 bytes leaves 983 for the message.
    return (prefix + stringWithFormatArgs(format, args)).substr(0, kMaxTextLength);
}

std::string prefixWithLine(const char* kind, const char* file, const char* function, int line) {
    return stringWithFormat("##%s## Line:%d \"%s\" [%s] ", kind, line, fileName(file).c_str(), function);
}

} // namespace

bool ZQAssertAt(bool holds, const char* file, const char* function, int line) {
    if (!holds) {
        const std::string text = stringWithFormat("%s function:%s line:%d", file, function, line);
        // The cut takes the end of the text, so a very long path pushes out the function and line
        // behind it.
        engine::showMessageBox(text.substr(0, kMaxAssertionLength), "Assert error");
    }
    return holds;
}

void ZQLog::info(const char* format, ...) {
    WITH_ARGS(engine::log(engine::LogPriority::Info, kTag, stringWithFormatArgs(format, args)));
}

void ZQLog::warning(const char* format, ...) {
    WITH_ARGS(engine::log(engine::LogPriority::Warning, kTag, stringWithFormatArgs(format, args)));
}

void ZQLog::error(const char* format, ...) {
    WITH_ARGS(engine::log(engine::LogPriority::Error, kTag, stringWithFormatArgs(format, args)));
}

std::string stringWithFormatArgs(const char* format, va_list args) {
    // One byte more than the longest text, for the terminator that vsnprintf writes even when it
    // cuts.
    char text[kMaxTextLength + 1] = "";
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

std::string stringWithFormat(const char* format, ...) {
    // The macro opens no block of its own, so the string declared inside it is still in scope for
    // the return, which must come after va_end.
    WITH_ARGS(std::string text = stringWithFormatArgs(format, args));
    return text;
}

std::string fileName(const std::string& path) {
    // Only a backslash separates: ui\Menu.cpp becomes Menu.cpp, while ui/Menu.cpp comes back
    // whole.
    const size_t separator = path.rfind('\\');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string genInfoMessage(const char* file, const char* function, const char* format, va_list args) {
    // Unlike the warning and error prefixes, this one carries no line number.
    return withPrefix(stringWithFormat("##INFO## \"%s\" [%s] ", fileName(file).c_str(), function), format,
                      args);
}

std::string genWarningMessage(const char* file, const char* function, int line, const char* format,
                              va_list args) {
    return withPrefix(prefixWithLine("WARNING", file, function, line), format, args);
}

std::string genErrorMessage(const char* file, const char* function, int line, const char* format,
                            va_list args) {
    return withPrefix(prefixWithLine("ERROR", file, function, line), format, args);
}

void __ZQPopInfo(const char* file, const char* function, const char* format, ...) {
    // The arguments go through the gen function as a va_list, so they are formatted once and the
    // box gets finished text.
    WITH_ARGS(engine::showMessageBox(genInfoMessage(file, function, format, args), "Info"));
}

void __ZQPopWarning(const char* file, const char* function, int line, const char* format, ...) {
    WITH_ARGS(engine::showMessageBox(genWarningMessage(file, function, line, format, args), "Warning"));
}

void __ZQPopError(const char* file, const char* function, int line, const char* format, ...) {
    WITH_ARGS(engine::showMessageBox(genErrorMessage(file, function, line, format, args), "Error"));
}
