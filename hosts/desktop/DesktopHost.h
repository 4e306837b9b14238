#pragma once

#include "hosts/desktop/Options.h"
#include "hosts/desktop/StandIns.h"

#include <memory>
#include <string>

namespace desktop {

// Stands in for the phone app. While it exists, it is what answers the calls of common/HostBridge.h.
class DesktopHost {
public:
    // Points the game at the options' data folder and server, or at a practice server that it starts. Throws
    // std::runtime_error when the data folder, the identity or the accounts cannot be kept.
    explicit DesktopHost(const Options& options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    static DesktopHost& current();

    // Opens the window and plays until the game ends. Gives the exit status.
    int run();

    const std::string& deviceId() const { return _deviceId; }
    StandIns standIns() const { return {_practiceServer.get(), _deviceId}; }

private:
    std::string _deviceId;
    // Null when the options name another server.
    std::unique_ptr<practice::PracticeServer> _practiceServer;
};

} // namespace desktop
