/*
 * Reads a file through the engine instead of TinyXML's own loader, evens out its line ends, and
 * parses the text from memory. Each failure is left in the document as a TinyXML error.
 */
#include "common/XmlLoader.h"

#include "engine/platform/Files.h"

namespace {

// Turns both "\r\n" and a lone "\r" into one "\n": "a\r\nb\rc" becomes "a\nb\nc".
std::string withLineFeeds(std::string_view text) {
    std::string result;
    char previous = 0;
    for (const char c : text) {
        if (c != '\n' || previous != '\r')
            result += c == '\r' ? '\n' : c;
        previous = c;
    }
    return result;
}

bool fail(TiXmlDocument& document, int error) {
    document.SetError(error, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
}

} // namespace

bool loadXmlDocument(TiXmlDocument& document, const char* path, TiXmlEncoding encoding) {
    if (!path)
        return fail(document, TiXmlBase::TIXML_ERROR_OPENING_FILE);
    document.Clear();
    document.ClearError();
    // Set before the read, so that a document whose file does not exist yet still knows where
    // SaveFile should write.
    document.SetValue(engine::files::fullPath(path));

    const std::optional<std::string> bytes = engine::files::read(path);
    if (!bytes)
        return fail(document, TiXmlBase::TIXML_ERROR_OPENING_FILE);
    if (bytes->empty())
        return fail(document, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY);
    // The parser skips a whole character at a lead byte, even when the text ends in the middle of it.
    constexpr std::size_t kLongestCharacter = 4;
    // Passing c_str() ends the text at its first zero byte; the added zeros keep the parser's skip
    // inside the buffer.
    document.Parse(withLineFeeds(bytes->c_str()).append(kLongestCharacter, '\0').c_str(), nullptr, encoding);
    return !document.Error();
}
