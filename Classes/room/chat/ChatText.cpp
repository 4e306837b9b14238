#include "room/chat/ChatText.h"

namespace {

constexpr int MaxContinuationBytes = 3;

} // namespace

std::string showableText(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    int continuations = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // A run of stray continuation bytes must not pass for one endless character.
        if ((code & 0xC0) != 0x80 || ++continuations > MaxContinuationBytes) {
            continuations = 0;
            if (++characters > maxCharacters)
                break;
        }
        shown += code < ' ' ? ' ' : byte;
    }
    return shown;
}

std::string withoutSender(std::string_view line) {
    const std::size_t colon = line.find(':');
    return std::string(colon == std::string_view::npos ? line : line.substr(colon + 1));
}
