#pragma once

#include <filesystem>

namespace desktop {

// Makes sure that the game can keep its files in the folder, making it, readable by the user alone, if it
// is missing. Throws std::runtime_error, with one line that says why, when the folder cannot be made or
// written: the game then stops before it has opened a window or stored anything, since a game that cannot
// keep its identity would sign in as a stranger and lose what the player wins.
void prepareDataFolder(const std::filesystem::path& folder);

} // namespace desktop
