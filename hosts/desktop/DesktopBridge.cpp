#include "common/HostBridge.h"

#include "app/DidudOrurezadApp.h"
#include "hosts/desktop/DesktopHost.h"

using desktop::DesktopHost;
using desktop::StandIns;

std::string getDeviceId() {
    return DesktopHost::current().deviceId();
}

void EscGame() {
    DidudOrurezadApp::shared()->requestExist();
}

// The services of the phone app.

void startEarn() {
    DesktopHost::current().standIns().earn();
}

void startExchange() {
    StandIns::decline("兑换");
}

void Rename(const std::string& nickname) {
    DesktopHost::current().standIns().rename(nickname);
}

void buy(float yuan) {
    DesktopHost::current().standIns().buy(yuan);
}

void payIn91(int, int, int, const std::string&, const std::string&) {
    StandIns::decline("购买");
}

void sendMSG(const std::string&, const std::string&) {
    StandIns::decline("短信支付");
}

void PlatformLogin(int) {
    StandIns::decline("第三方登录");
}

// What only a phone, or a sign-in with an outside platform, could tell or do.

// clang-format off
std::string getMacID() { return {}; }
std::string getPhoneModel() { return {}; }
std::string getPhoneNum() { return {}; }
std::string getUserName() { return {}; }
std::string getNickname() { return {}; }
std::string getUserICO() { return {}; }
std::string getUserID() { return {}; }
std::string getSysVison() { return "not find method"; }
int getLoginGrade() { return 0; }
int getInt() { return 0; }
void ClearViewBackground() {}
void Vibrate(int) {}
// clang-format on
