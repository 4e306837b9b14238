#include "framework/widgets/ZQAutoAdjustScrollView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSnapTime = 0.2f;

// The nearest multiple of the cell between `least` and 0. Content smaller than the view has a `least` above
// 0, which then wins.
float snap(float offset, float cell, float least) {
    if (const int wholeCell = static_cast<int>(cell); wholeCell > 0) {
        const int middle = static_cast<int>(offset + cell / 2);
        const int cells = middle / wholeCell - (middle < 0 ? 1 : 0);
        offset = static_cast<float>(cells) * cell;
    }
    return std::max(std::min(offset, 0.0f), least);
}

} // namespace

void ZQAutoAdjustScrollView::autoAdjustPosition() {
    scrollTo(findAdjustPoint(offset()), kSnapTime);
}

Point ZQAutoAdjustScrollView::findAdjustPoint(Point offset) {
    if (_cellSize.height == 0)
        _cellSize = viewSize();
    const Point least = minOffset();
    return {snap(offset.x, _cellSize.width, least.x), snap(offset.y, _cellSize.height, least.y)};
}
