#pragma once

#include <functional>
#include <string>
#include <vector>

namespace support {

// The host app of the tests: the third implementation of common/HostBridge.h. It notes what the game asks
// the host to do, and answers the game's questions from its fields.
struct RecordingHost {
    static RecordingHost& shared() {
        static RecordingHost host;
        return host;
    }

    std::string deviceId = "test-device";
    int loginGrade = 0;

    // Oldest first, written like the calls: "startEarn()", "buy(6)", "Rename(小明)", "sendMSG(A1, 10000)".
    // Questions such as getDeviceId() are not noted.
    std::vector<std::string> calls;
    // Lets a test play the host's part, by setting the refresh flag for instance.
    std::function<void(const std::string& call)> onCall;
};

} // namespace support
