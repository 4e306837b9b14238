/*
 * Checks and filters text byte by byte, without changing the input. The email and account checks
 * first turn away multi-byte text and then look characters up in sets built on first use, while
 * the IP address check splits the text and tests each piece as a number. The C strings given must
 * not be null, since each is read at once.
 */
#include "framework/ZQStringHelper.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

constexpr size_t kOctetsInAddress = 4;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// from_chars reports "256" as out of range and the empty piece as invalid, and it stops early on
// "1a", so all three fail. "007" passes as 7.
bool isOctet(const std::string& piece) {
    const char* end = piece.data() + piece.size();
    uint8_t value = 0;
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    return error == std::errc{} && stop == end;
}

// Each range is given by its first and its last character.
ZQStringHelper::CharSet charSetOf(std::initializer_list<std::pair<char, char>> ranges,
                                  std::string_view singles = {}) {
    ZQStringHelper::CharSet set(singles.begin(), singles.end());
    // The last character of a range must be below the largest char, or the loop would never end.
    for (const auto& [first, last] : ranges)
        for (char character = first; character <= last; ++character)
            set.insert(character);
    return set;
}

} // namespace

const ZQStringHelper::CharSet& ZQStringHelper::emailCharSet() {
    static const CharSet set = charSetOf({{'0', '9'}, {'a', 'z'}, {'A', 'Z'}}, " -_.@");
    return set;
}

const ZQStringHelper::CharSet& ZQStringHelper::accountCharSet() {
    static const CharSet set = charSetOf({{' ', '~'}});
    return set;
}

bool ZQStringHelper::isContainsMultiByteChar(const char* text) {
    return std::ranges::any_of(std::string_view(text), isContinuationByte);
}

bool ZQStringHelper::isCharSetContainsText(const CharSet& set, const char* text) {
    return std::ranges::any_of(std::string_view(text),
                               [&](char character) { return set.contains(character); });
}

bool ZQStringHelper::confirmEmailFormat(const char* text) {
    if (isContainsMultiByteChar(text) || !isCharSetContainsText(emailCharSet(), text))
        return false;

    const std::string_view address = text;
    const size_t at = address.find('@');
    const size_t firstDot = address.find('.');
    // Both must be ruled out here, because npos is the largest size_t: a missing dot would pass as
    // a host, and a missing @ as a name.
    if (at == address.npos || firstDot == address.npos)
        return false;

    const bool hasName = at > 0 && at == address.rfind('@');
    const bool hasHost = firstDot > at + 1;
    const bool hasSuffix = !address.ends_with('.') && address.rfind('.') != firstDot + 1;
    return hasName && hasHost && hasSuffix;
}

bool ZQStringHelper::confirmAccountFormat(const char* text) {
    return !isContainsMultiByteChar(text) && isCharSetContainsText(accountCharSet(), text);
}

bool ZQStringHelper::confirmPureNumber(const char* text) {
    return std::ranges::all_of(std::string_view(text), isDigit);
}

bool ZQStringHelper::isIPAddress(const char* text) {
    const auto pieces = splitStringByChar(text, '.');
    // "1.2.3." has the right count, but its fourth piece is empty and isOctet turns it away.
    return pieces.size() == kOctetsInAddress && std::ranges::all_of(pieces, isOctet);
}

std::vector<std::string> ZQStringHelper::splitStringByChar(const std::string& text, char separator) {
    // Starts with one empty piece, so that the empty text gives one piece and "a..b" gives "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string ZQStringHelper::filterChar(char character, const char* text) {
    return filterChars({character}, text);
}

std::string ZQStringHelper::filterChars(const std::vector<char>& characters, const char* text) {
    std::string filtered = text;
    for (char character : characters)
        std::erase(filtered, character);
    return filtered;
}

std::string ZQStringHelper::filterLineBreake(const char* text) {
    return filterChars({'\n', '\r'}, text);
}
