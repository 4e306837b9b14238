#pragma once

#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

// Writes one line to standard error. Any thread may call it:
//     log(LogPriority::Warning, "net", format("error:[%s]", detail));
void log(LogPriority priority, std::string_view tag, std::string_view text);

// The tag of the engine's own lines.
inline constexpr std::string_view kEngineLogTag = "engine";

} // namespace engine
