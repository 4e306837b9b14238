/*
 * Keeps settings as strings in a map that is read from settings.xml on first access and written
 * back by flush(). The typed getters and setters convert to and from those strings and go through
 * getString() and setString(), which reach the map through values(). Setters only change memory
 * and set changed_; flush() writes only when that flag is set, and reload() discards both the map
 * and the flag.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <tinyxml.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Far more than real settings take. It bounds how deep a damaged file can lead the recursive parser.
constexpr std::size_t kLargestFile = 32 * 1024UL;

// <settings><entry key="…" value="…"/>…</settings>
std::optional<Values> parse(const std::string& text) {
    // A file that was cut short lacks the closing tag and is rejected whole.
    if (text.size() > kLargestFile || text.find("</settings>") == std::string::npos)
        return std::nullopt;
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = document.FirstChildElement("settings");
    if (document.Error() || !root)
        return std::nullopt;

    Values values;
    for (const auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        // One incomplete entry condemns the whole file. Of two entries with the same key, the
        // later wins.
        if (!key || !value)
            return std::nullopt;
        values[key] = value;
    }
    return values;
}

// TinyXML's own writer passes "&#x…" through unescaped, which would let a typed text damage the file.
std::string escaped(std::string_view text) {
    std::string result;
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for control
    // characters. A line feed becomes &#10; and a double quote &#34;.
    for (const unsigned char byte : text)
        if (byte < ' ' || std::string_view("&<>\"").find(static_cast<char>(byte)) != std::string_view::npos)
            result += "&#" + std::to_string(byte) + ';';
        else
            result += static_cast<char>(byte);
    return result;
}

std::string serialize(const Values& values) {
    std::string text = "<settings>\n";
    for (const auto& [key, value] : values)
        text += "    <entry key=\"" + escaped(key) + "\" value=\"" + escaped(value) + "\"/>\n";
    return text + "</settings>\n";
}

} // namespace

Settings& Settings::shared() {
    static auto& settings = *new Settings;
    return settings;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // Anything but the two exact words, an absent key included, gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const std::string text = getString(key);
    float value = fallback;
    // Leaves value untouched if no number can be read, so the fallback stays. Text after a number
    // is ignored: "1.5x" gives 1.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars() also accepts "inf" and "nan", which are turned away here.
    return std::isfinite(value) ? value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values().find(key);
    return found == values().end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setFloat(std::string_view key, float value) {
    std::array<char, 32> digits;
    // to_chars() writes the shortest text that reads back as the same float, such as 0.1, whatever
    // the locale.
    setString(key, {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

void Settings::setString(std::string_view key, std::string_view value) {
    // values() loads the file first if need be, so a later flush() writes the other settings as
    // well.
    values()[std::string(key)] = value;
    changed_ = true;
}

bool Settings::flush() {
    // The flag is cleared before writing, so after a failure the next flush() writes only if
    // something has been set since.
    if (!std::exchange(changed_, false) || files::writeAtomically(path(), serialize(values())))
        return true;
    log(LogPriority::Error, kEngineLogTag, "cannot write the settings to " + path());
    return false;
}

void Settings::reload() {
    values_.reset();
    changed_ = false;
}

std::string Settings::path() const {
    std::error_code ignored;
    // files::exists() and files::read() resolve a relative name against the asset folder, but
    // writeAtomically() does not. An absolute path means the same file to all three.
    return std::filesystem::absolute(files::dataDirectory() + "/settings.xml", ignored);
}

Settings::Values& Settings::values() const {
    if (values_)
        return *values_;
    const std::string file = path();
    if (!files::exists(file))
        return values_.emplace();
    // A file that cannot be read becomes empty text, which parse() rejects, so it is treated as
    // damaged.
    values_ = parse(files::read(file).value_or(""));
    if (!values_) {
        const std::string aside = file + ".damaged";
        // Moved aside so that the next flush() does not overwrite it; an earlier .damaged file is
        // replaced.
        std::rename(file.c_str(), aside.c_str());
        log(LogPriority::Warning, kEngineLogTag, "the settings were damaged and have been moved to " + aside);
    }
    return values_ ? *values_ : values_.emplace();
}

} // namespace engine
