/*
 * Splits UTF-8 text into characters in two ways. length(), firstCharacter() and lastCharacter()
 * only ask which bytes continue a character, while decode() checks each sequence in full. On
 * malformed text the two can differ: a lone 0x80 has length 0 but decodes to one U+FFFD.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Takes one character, or one malformed sequence, off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE5 is 11100101, so three bytes, and the mask 0x7F >> 3
    // keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks off the sequence stays in the text and is read next.
        if (text.empty() || startsCharacter(text.front()))
            return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
    }
    // Turns away needlessly long forms: 0xC0 0x80 gives 0, below the 0x80 where two bytes begin.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool valid = character >= kSmallestOfLength[length] && character <= kLastCodePoint && !surrogate;
    return valid ? character : kReplacementCharacter;
}

} // namespace

std::size_t length(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string_view firstCharacter(std::string_view text) {
    std::size_t end = text.empty() ? 0 : 1;
    while (end < text.size() && !startsCharacter(text[end]))
        ++end;
    return text.substr(0, end);
}

std::string_view lastCharacter(std::string_view text) {
    std::size_t start = text.empty() ? 0 : text.size() - 1;
    while (start > 0 && !startsCharacter(text[start]))
        --start;
    return text.substr(start);
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

} // namespace engine::utf8
