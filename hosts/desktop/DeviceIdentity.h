#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// The identity kept in the data folder, drawn at random on first use. The server takes it as the sign-in, so
// only the user may read its file. Throws std::runtime_error when the file cannot be kept or is damaged:
// a new identity in its place would lose the player's account.
std::string loadOrCreateDeviceId(const std::filesystem::path& dataDir);

} // namespace desktop
