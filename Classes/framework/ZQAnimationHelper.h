#pragma once

#include "engine/actions/Animation.h"

#include <string_view>

// Cuts a picture that is a grid of cells into frames. Cells count row by row from the top left. `start` is
// the first one taken and `count` the most taken; a negative value means the first, and all.
class ZQAnimationHelper : public engine::Object {
public:
    using Frames = engine::Array<engine::SpriteFrame>;

    // The animations have no delay between their frames.
    static engine::Animation* createWithFile(std::string_view file, unsigned columns, unsigned rows,
                                             int start, int count);
    static engine::Animation* createWithFrameName(std::string_view frameName, unsigned columns, unsigned rows,
                                                  int start, int count);
    // Always empty.
    static engine::Animation* createWithPlistFile(std::string_view file, int start, int count);

    static Frames arrayForSpriteFrameWithFile(std::string_view file, unsigned columns, unsigned rows,
                                              int start, int count);
    static Frames arrayForSpriteFrameWithFrameName(std::string_view frameName, unsigned columns,
                                                   unsigned rows, int start, int count);
};
