#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The number of characters: every byte that does not continue a character starts one.
std::size_t length(std::string_view text);

// The bytes of the first character: its first byte and the bytes that continue it; empty for an empty text.
std::string_view firstCharacter(std::string_view text);
// The bytes of the last character; empty for an empty text.
std::string_view lastCharacter(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string decode(std::string_view text);

} // namespace engine::utf8
