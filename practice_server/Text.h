#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace practice {

size_t characterCount(std::string_view utf8);

// The first `maxCharacters` characters of `text`, less control characters and bytes that are not UTF-8.
std::string printable(std::string_view text, size_t maxCharacters);

// The name that a player who typed `text` gets, or none when nothing usable was typed.
std::optional<std::string> playerName(std::string_view text);

} // namespace practice
