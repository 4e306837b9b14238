#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>

// What signing in on this many consecutive days is worth today.
constexpr std::uint64_t dailyReward(std::uint32_t days) {
    constexpr std::uint64_t kCoinsPerDay = 200;
    return days * kCoinsPerDay;
}

// showMessage or showAlert.
using RefusalDialog = void (*)(engine::Node* scene, std::string_view text);

// Asks the server for today's reward. A granted one is added to the stored record and shown on the scene
// before the handler runs; a refusal is told in a dialog on the scene.
void requestDailyReward(engine::Node* scene, RefusalDialog showRefusal, std::function<void()> onGranted);
