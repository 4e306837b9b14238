#include "practice_server/Text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace practice {
namespace {

constexpr size_t kMaxNameCharacters = 12;

bool continuesCharacter(unsigned char byte) {
    return std::countl_one(byte) == 1;
}

// The bytes of the printable character at the start of `text`; 0 when it starts with anything else.
size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead >= ' ' && lead <= '~' ? 1 : 0;
    if (length == 1 || length > 4 || length > text.size())
        return 0;

    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (!continuesCharacter(byte))
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Below these a character of two, three or four bytes is a control or has a shorter form.
    constexpr std::array<char32_t, 3> kLowest{0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLowest[length - 2] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

size_t characterCount(std::string_view utf8) {
    return utf8.size() - std::ranges::count_if(utf8, continuesCharacter);
}

std::string printable(std::string_view text, size_t maxCharacters) {
    std::string kept;
    for (size_t characters = 0; !text.empty() && characters < maxCharacters;) {
        const size_t length = printableLength(text);
        kept += text.substr(0, length);
        characters += length > 0;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return kept;
}

std::optional<std::string> playerName(std::string_view text) {
    std::string name = printable(text, text.size());
    // In the chat a colon parts the speaker's name from the words.
    std::erase(name, ':');
    name.erase(0, name.find_first_not_of(' '));
    name = printable(name, kMaxNameCharacters);
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty())
        return std::nullopt;
    return name;
}

} // namespace practice
