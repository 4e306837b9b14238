/*
 * Prepares chat texts for display. showableText takes its input apart one character at a time and
 * judges each by itself, so broken bytes cost question marks while the rest of the text survives.
 * withoutSender cuts a line at its first colon.
 */
#include "room/chat/ChatText.h"

#include "engine/core/Utf8.h"

namespace {

constexpr std::size_t kLongestCharacter = 4;

// A byte and the continuation bytes after it, well formed or not.
std::string_view firstCharacter(std::string_view text) {
    std::size_t size = 1;
    while (size < kLongestCharacter && size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return text.substr(0, size);
}

} // namespace

std::string showableText(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    // The limit counts characters read, not written: with a limit of 3, "a", two blanks and "b"
    // give "a" and one blank.
    for (std::size_t count = 0; count < maxCharacters && !text.empty(); ++count) {
        const std::string_view character = firstCharacter(text);
        text.remove_prefix(character.size());

        const std::u32string decoded = engine::utf8::decode(character);
        if (decoded.size() != 1)
            shown += '?';
        else if (decoded.front() > U' ')
            shown += character;
        else if (!shown.ends_with(' ')) // a run of blanks would not wrap
            shown += ' ';
    }
    return shown;
}

std::string withoutSender(std::string_view line) {
    const std::size_t colon = line.find(':');
    // Later colons stay: "Name:at 5:30" gives "at 5:30". A colon at the very end gives an empty
    // text.
    return std::string(colon == std::string_view::npos ? line : line.substr(colon + 1));
}
