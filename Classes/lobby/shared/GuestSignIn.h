#pragma once

#include "engine/scene/Node.h"

#include <functional>

inline constexpr const char* kConnectingCaption = "正在连接服务器...";

// Whether a sign-in takes the account over from a connection that the server still holds.
enum class Force { No, Yes };

// How long a sign-in waits for its reply, in seconds from the sending. Other messages do not extend it.
inline constexpr float kSignInTimeout = 15;

// Signs in with the device's identity while the scene waits. A success is stored before onSignedIn runs; a
// refusal or a broken connection is told in a dialog on the scene. A server that lets the time run out has
// failed as a connection fails: it is disconnected, and onUnanswered tells the player.
void signInAsGuest(engine::Node* scene, Force force, std::function<void()> onSignedIn,
                   std::function<void()> onUnanswered);
