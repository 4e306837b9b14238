#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

// A rectangle of a texture, in points from the texture's top-left corner.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, Rect rect, std::string name = {})
        : texture_(texture), rect_(rect), name_(std::move(name)) {}
    // The whole texture, under the texture's name.
    explicit SpriteFrame(Texture* texture)
        : SpriteFrame(texture, {Point{}, texture->size()}, texture->name()) {}

    Texture* texture() const { return texture_; }
    Rect rect() const { return rect_; }
    const std::string& name() const { return name_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string name_;
};

// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Loads a .plist sheet, unless it is loaded. Without a picture file, the one that the sheet names
    // is taken from the sheet's folder.
    void addSheet(std::string_view sheet, std::string_view pictureFile = {});
    void removeSheet(std::string_view sheet);
    void clear() { sheets_.clear(); }

    // Null, and no complaint, for a name that no loaded sheet has.
    SpriteFrame* find(std::string_view name) const;
    // The names of the loaded sheets, in order.
    std::vector<std::string> sheetNames() const {
        std::vector<std::string> names;
        for (const auto& [name, frames] : sheets_)
            names.push_back(name);
        return names;
    }

private:
    using Frames = std::map<std::string, Ref<SpriteFrame>, std::less<>>;
    std::map<std::string, Frames, std::less<>> sheets_;
};

// A frame that must exist. Never null: a missing one is reported and stands as a placeholder.
SpriteFrame* spriteFrame(std::string_view name);

} // namespace engine
