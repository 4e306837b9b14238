/*
 * Holds the one current monitor and passes notices to it under a mutex that also guards the names
 * already reported missing.
 */
#include "engine/platform/Monitor.h"

#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

std::mutex monitorMutex;
Monitor* currentMonitor = nullptr;

} // namespace

void setMonitor(Monitor* monitor) {
    const std::lock_guard lock(monitorMutex);
    currentMonitor = monitor;
}

bool notifyMonitor(const std::function<void(Monitor&)>& notice) {
    // Held during the notice, so once setMonitor() returns, the old monitor is no longer in use. A
    // notice must not log or call back in here, as the mutex is not recursive.
    const std::lock_guard lock(monitorMutex);
    if (currentMonitor)
        notice(*currentMonitor);
    return currentMonitor != nullptr;
}

void reportMissingAsset(std::string_view kind, std::string_view name) {
    static auto& reported = *new std::set<std::string>;
    const auto isNew = [&] {
        // Released before log(), which takes the same mutex through notifyMonitor().
        const std::lock_guard lock(monitorMutex);
        return reported.emplace(name).second;
    };
    if (isNew())
        log(LogPriority::Error, kEngineLogTag,
            "missing or unreadable " + std::string(kind) + ": " + std::string(name));
    notifyMonitor([&](Monitor& monitor) { monitor.onMissingAsset(name); });
}

} // namespace engine
