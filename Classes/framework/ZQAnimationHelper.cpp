/*
 * Builds animations by cutting a sheet of equal cells into sprite frames. The sheet is either a
 * whole image file or a named frame, and both routes meet in cut, which numbers the cells from 0,
 * left to right and then row by row. The arrayFor functions return the bare frames, and their
 * create counterparts wrap the same frames in an Animation.
 */
#include "framework/ZQAnimationHelper.h"

#include <algorithm>

using namespace engine;

namespace {

ZQAnimationHelper::Frames cut(const SpriteFrame& sheet, unsigned columns, unsigned rows, int start,
                              int count) {
    const Rect area = sheet.rect();
    // A negative start counts as 0, which also keeps the conversion to unsigned from giving a huge
    // index.
    const unsigned first = static_cast<unsigned>(std::max(start, 0));
    const unsigned cells = columns * rows;
    // A negative count means all cells up to the last. A larger count is cut off: in a sheet of 4
    // by 2, start 6 and count 5 give min(8, 11) = 8, so cells 6 and 7.
    const unsigned end = count < 0 ? cells : std::min(cells, first + static_cast<unsigned>(count));

    ZQAnimationHelper::Frames frames;
    // A start past the end gives no frames. With zero columns or rows there are no cells, so the
    // divisions below are never reached.
    for (unsigned index = first; index < end; ++index) {
        const Size cell{area.size.width / columns, area.size.height / rows};
        // With 4 columns, index 6 is column 2 of row 1.
        const unsigned column = index % columns;
        const unsigned row = index / columns;
        // The sheet's own origin is added because a named frame may lie anywhere within a larger
        // texture.
        const Point corner = area.origin + cell.at(column, row);
        frames.push_back(makeRef<SpriteFrame>(sheet.texture(), Rect{corner, cell}));
    }
    return frames;
}

} // namespace

Animation* ZQAnimationHelper::createWithFile(std::string_view file, unsigned columns, unsigned rows,
                                             int start, int count) {
    return create<Animation>(arrayForSpriteFrameWithFile(file, columns, rows, start, count));
}

Animation* ZQAnimationHelper::createWithFrameName(std::string_view frameName, unsigned columns, unsigned rows,
                                                  int start, int count) {
    return create<Animation>(arrayForSpriteFrameWithFrameName(frameName, columns, rows, start, count));
}

Animation* ZQAnimationHelper::createWithPlistFile(std::string_view, int, int) {
    return create<Animation>();
}

ZQAnimationHelper::Frames ZQAnimationHelper::arrayForSpriteFrameWithFile(std::string_view file,
                                                                         unsigned columns, unsigned rows,
                                                                         int start, int count) {
    // The texture is wrapped in a frame first, so that cut can treat it like a named one.
    return cut(*create<SpriteFrame>(TextureCache::shared().texture(file)), columns, rows, start, count);
}

ZQAnimationHelper::Frames ZQAnimationHelper::arrayForSpriteFrameWithFrameName(std::string_view frameName,
                                                                              unsigned columns, unsigned rows,
                                                                              int start, int count) {
    return cut(*spriteFrame(frameName), columns, rows, start, count);
}
