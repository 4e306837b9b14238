/*
 * Each host function forwards its own name and arguments to record(), which renders them as one
 * line of text and hands it to the shared RecordingHost. Questions take their answer from that
 * host's fields and leave no trace.
 */
#include "support/RecordingHost.h"

#include "common/HostBridge.h"

#include <sstream>
#include <utility>

using support::RecordingHost;

namespace {

template <typename... Arguments>
void record(const char* function, const Arguments&... arguments) {
    std::ostringstream call;
    [[maybe_unused]] const char* separator = "";
    // The exchange yields an empty separator for the first argument and a comma for later ones, so
    // A1 and 10000 become "(A1, 10000)".
    call << function << '(';
    ((call << std::exchange(separator, ", ") << arguments), ...);
    call << ')';

    RecordingHost& host = RecordingHost::shared();
    // The call is stored before the callback runs, so a callback that looks at the list finds it
    // there.
    host.calls.push_back(call.str());
    if (host.onCall)
        host.onCall(call.str());
}

} // namespace

// The calls that no screen makes are left out.

std::string getDeviceId() {
    return RecordingHost::shared().deviceId;
}

int getLoginGrade() {
    return RecordingHost::shared().loginGrade;
}

void PlatformLogin(int platform) {
    record(__func__, platform);
}

void startEarn() {
    record(__func__);
}

void startExchange() {
    record(__func__);
}

void Rename(const std::string& nickname) {
    record(__func__, nickname);
}

void buy(float yuan) {
    record(__func__, yuan);
}

void sendMSG(const std::string& serialNumber, const std::string& phoneNumber) {
    record(__func__, serialNumber, phoneNumber);
}

void ClearViewBackground() {
    record(__func__);
}

void EscGame() {
    record(__func__);
}
