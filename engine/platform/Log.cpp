#include "engine/platform/Log.h"

#include "engine/platform/Monitor.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

void log(LogPriority priority, std::string_view tag, std::string_view text) {
    constexpr std::string_view kPriorityLetters = "DIWE";
    std::string line{kPriorityLetters[static_cast<std::size_t>(priority)], '/'};
    line.append(tag).append(": ").append(text);
    // Text from outside must neither forge a line nor steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    line += '\n';
    std::fputs(line.c_str(), stderr);

    notifyMonitor([&](Monitor& monitor) { monitor.onLog(priority, tag, text); });
}

} // namespace engine
