#pragma once

#include <cstdint>
#include <optional>

// All that the table reads from the lobby, which otherwise depends on the table and not the reverse.

// What every request carries in its `bid` field.
std::uint32_t signInId();

// The coins that the mission at this position rewards; nothing if there is no such mission.
std::optional<int> missionReward(std::uint32_t index);
