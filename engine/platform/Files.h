#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Where the pictures and sounds are: assets/ beside the program or library that holds the engine.
const std::string& assetDirectory();
void setAssetDirectory(std::string directory);

// Where the player's settings are: the game's folder in the XDG data directory. It may not exist yet.
const std::string& dataDirectory();
void setDataDirectory(std::string directory);

// The path of an asset. An absolute path stays as it is, here and in the two functions below.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
// All the bytes of an asset; nothing if it cannot be read.
std::optional<std::string> read(std::string_view name);

// Replaces a file so that a crash leaves either the old content or the new. Makes missing folders.
bool writeAtomically(const std::string& path, std::string_view content);

} // namespace engine::files
