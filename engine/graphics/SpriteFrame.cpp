/*
 * Turns property-list sprite sheets into named SpriteFrame objects and finds them by name across
 * the loaded sheets. addSheet() parses the XML, settles which picture the sheet cuts up, gets that
 * texture from TextureCache and stores a frame for each entry whose rectangle can be read. find()
 * stays silent about a missing name, while spriteFrame() reports it and hands out a placeholder.
 * The XML helpers accept null and pass emptiness on, so lookups can be chained without a check at
 * each step.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/platform/Files.h"
#include "engine/platform/Monitor.h"

#include <tinyxml.h>

#include <cstdio>

namespace engine {
namespace {

std::string_view textOf(const TiXmlElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

const TiXmlElement* firstKey(const TiXmlElement* dictionary) {
    return dictionary ? dictionary->FirstChildElement("key") : nullptr;
}

// A dictionary holds its keys and values as alternating siblings, so the value is the element
// right after the matching key.
const TiXmlElement* valueFor(const TiXmlElement* dictionary, std::string_view name) {
    for (const auto* key = firstKey(dictionary); key; key = key->NextSiblingElement("key"))
        if (textOf(key) == name)
            return key->NextSiblingElement();
    return nullptr;
}

// "{{x,y},{width,height}}" in pixels.
std::optional<Rect> parseFrameRect(std::string_view text) {
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(std::string(text).c_str(), " { {%5d ,%5d } , {%5d ,%5d", &x, &y, &width, &height) != 4)
        return std::nullopt;
    // Pixels become points: at a density of 2, "{{2,4},{100,60}}" gives a rectangle at 1, 2 that
    // is 50 wide and 30 high.
    return Transform{.a = 1 / kPictureDensity, .d = 1 / kPictureDensity}.apply(Rect{x, y, width, height});
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

void SpriteFrameCache::addSheet(std::string_view sheet, std::string_view pictureFile) {
    if (sheets_.contains(sheet))
        return;
    TiXmlDocument document;
    document.Parse(files::read(sheet).value_or("").c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const auto* root =
        TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    const auto* frameList = valueFor(root, "frames");
    // Returning before sheets_ is touched leaves the sheet unregistered, so a later call tries it
    // again.
    if (document.Error() || !frameList) {
        reportMissingAsset("sprite sheet", sheet);
        return;
    }

    std::string picture(pictureFile);
    if (picture.empty()) {
        // The folder keeps its slash: "ui/menu.plist" gives "ui/". Without a slash rfind() returns
        // npos, and adding 1 wraps it to 0, which leaves the prefix empty.
        picture = sheet.substr(0, sheet.rfind('/') + 1);
        picture += textOf(valueFor(valueFor(root, "metadata"), "textureFileName"));
    }
    Texture* texture = TextureCache::shared().texture(picture);

    Frames& frames = sheets_[std::string(sheet)];
    for (const auto* key = firstKey(frameList); key; key = key->NextSiblingElement("key"))
        if (const auto rect = parseFrameRect(textOf(valueFor(key->NextSiblingElement(), "frame")))) {
            const std::string name(textOf(key));
            frames[name] = makeRef<SpriteFrame>(texture, *rect, name);
        }
}

void SpriteFrameCache::removeSheet(std::string_view sheet) {
    sheets_.erase(std::string(sheet));
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    // Sheets are searched in the order of their names, not of loading, so if two hold the same
    // frame name the first sheet by name wins.
    for (const auto& [sheet, frames] : sheets_)
        if (const auto found = frames.find(name); found != frames.end())
            return found->second;
    return nullptr;
}

SpriteFrame* spriteFrame(std::string_view name) {
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(name))
        return frame;
    reportMissingAsset("sprite frame", name);
    // The placeholder is not put in the cache, so asking again for the missing name reports it
    // again and makes another.
    return create<SpriteFrame>(makePlaceholderTexture(name));
}

} // namespace engine
