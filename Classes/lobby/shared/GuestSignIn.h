#pragma once

#include "engine/scene/Node.h"

#include <functional>

inline constexpr const char* kConnectingCaption = "正在连接服务器...";

// Whether a sign-in takes the account over from a connection that the server still holds.
enum class Force { No, Yes };

// Signs in with the device's identity while the scene waits. A success is stored before the handler runs; a
// failure is told in a dialog on the scene.
void signInAsGuest(engine::Node* scene, Force force, std::function<void()> onSignedIn);
