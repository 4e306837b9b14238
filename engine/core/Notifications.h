#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <string_view>

// Named broadcasts on the engine's thread.
namespace engine::notifications {

// Posted when the application has returned from the background.
inline constexpr std::string_view kCameToForeground = "event_come_to_foreground";
// Posted when the director is reset at the end of a run, after it has let go of its scenes.
inline constexpr std::string_view kStageCleared = "stage_cleared";

// The observer is not kept alive, and its subscriptions end with it.
void subscribe(Object* observer, std::string_view name, Callback<Object*> handler);
void post(std::string_view name, Object* payload = nullptr);

} // namespace engine::notifications
