#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// As many characters as a bubble holds.
inline constexpr std::size_t kMaxChatCharacters = 56;

// A text from the server as the table can show it: cut to length, with one blank for each run of blanks
// and control characters, and a question mark for bytes that are no character.
std::string showableText(std::string_view text, std::size_t maxCharacters = kMaxChatCharacters);

// What follows the first colon, before which a chat line names its sender; the whole text if it has none.
std::string withoutSender(std::string_view line);
