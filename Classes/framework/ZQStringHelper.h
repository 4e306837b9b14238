#pragma once

#include <set>
#include <string>
#include <vector>

// The text checks and filters of the forms. Texts are UTF-8, and every check works on bytes.
class ZQStringHelper {
public:
    using CharSet = std::set<char>;

    static const CharSet& emailCharSet();
    static const CharSet& accountCharSet();

    // Whether the byte is a second or later byte of a UTF-8 character.
    static constexpr bool isContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }
    static bool isContainsMultiByteChar(const char* text);
    // Whether any character of the text is in the set.
    static bool isCharSetContainsText(const CharSet& set, const char* text);

    // name@host.suffix in ASCII, with no dot in the name.
    static bool confirmEmailFormat(const char* text);
    // ASCII, with at least one printable character.
    static bool confirmAccountFormat(const char* text);
    // Digits only. The empty text passes.
    static bool confirmPureNumber(const char* text);
    // Four numbers from 0 to 255, joined by dots.
    static bool isIPAddress(const char* text);

    // n separators give n + 1 pieces, empty ones included.
    static std::vector<std::string> splitStringByChar(const std::string& text, char separator);
    static std::string filterChar(char character, const char* text);
    static std::string filterChars(const std::vector<char>& characters, const char* text);
    static std::string filterLineBreake(const char* text);
};
