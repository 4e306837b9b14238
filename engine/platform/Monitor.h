#pragma once

#include "engine/platform/Log.h"

#include <functional>

namespace engine {

// Watches what leaves the engine other than through the window. Notices come one at a time, but from
// any thread.
class Monitor {
public:
    virtual ~Monitor() = default;

    virtual void onLog(LogPriority, std::string_view /*tag*/, std::string_view /*text*/) {}
    virtual void onMessageBox(std::string_view /*text*/, std::string_view /*title*/) {}
    // A picture, sheet, frame or sound.
    virtual void onMissingAsset(std::string_view /*name*/) {}
    virtual void onEffectPlayed(std::string_view /*file*/) {}
};

// Null for none. While there is a monitor, message boxes go to it and not to the screen.
void setMonitor(Monitor* monitor);
// Runs the function on the monitor; false if there is none.
bool notifyMonitor(const std::function<void(Monitor&)>& notice);

// Tells the monitor, and logs the name the first time.
void reportMissingAsset(std::string_view kind, std::string_view name);

} // namespace engine
