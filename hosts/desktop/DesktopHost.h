#pragma once

#include "hosts/desktop/Options.h"

#include <string>

namespace desktop {

// Stands in for the phone app. While it exists, it is what answers the calls of common/HostBridge.h.
class DesktopHost {
public:
    // Points the game at the options' data folder and server. Throws when the identity cannot be kept.
    explicit DesktopHost(const Options& options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    static DesktopHost& current();

    // Opens the window and plays until the game ends. Gives the exit status.
    int run();

    const std::string& deviceId() const { return _deviceId; }
    // Tells the player that a service of the phone app is not to be had.
    void declineService(const std::string& service) const;

private:
    std::string _deviceId;
};

} // namespace desktop
