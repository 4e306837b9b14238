#pragma once

#include <string>

// What the game asks of the app that hosts it. Each host links its own implementation of these functions:
// hosts/jni/ calls the phone app's Java side, hosts/desktop/ stands in for it. A service that the host
// lacks never stops the game: the call does nothing, or gives an empty text or 0. Texts are UTF-8.

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage" // Unmangled names, but only C++ calls them.
#endif

extern "C" {

// The identity by which the server knows this device's guest account.
std::string getDeviceId();
std::string getMacID();
std::string getPhoneModel();
std::string getPhoneNum();
std::string getUserName();
// The system's version, or "not find method" when the host cannot tell.
std::string getSysVison();
int getInt();

// Starts signing in with an outside platform: 2 QQ, 3 Sina Weibo, 4 RenRen.
void PlatformLogin(int platform);
// 0 while that sign-in is under way, 1 once it has succeeded.
int getLoginGrade();
// The account of that platform.
std::string getNickname();
std::string getUserICO();
std::string getUserID();

// These return at once. The host sets UserData's refresh flag if the player's data changes.
void startEarn();
void startExchange();
void Rename(const std::string& nickname);
void buy(float yuan);
void payIn91(int first, int second, int third, const std::string& firstText, const std::string& secondText);
void sendMSG(const std::string& serialNumber, const std::string& phoneNumber);

// Takes away the picture that the host shows while the game starts.
void ClearViewBackground();
void Vibrate(int duration);
// Asks the host to quit.
void EscGame();
}

#ifdef __clang__
#pragma clang diagnostic pop
#endif
