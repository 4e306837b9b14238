/*
 * Finds points by taking the window size at an x and a y ratio; relativePosTo looks the ratios up
 * by position name and adds an offset.
 */
#include "framework/ZQLayoutHelper.h"

#include "engine/scene/Director.h"

#include <array>

using namespace engine;

Point ZQLayoutHelper::winCenter() {
    return windowSize().center();
}

Point ZQLayoutHelper::relativePosTo(WinPos point, Point offset) {
    // In the order of WinPos.
    constexpr std::array kRatios{anchor::kCenter,      anchor::kTopLeft,    anchor::kTop,
                                 anchor::kTopRight,    anchor::kBottomLeft, anchor::kBottom,
                                 anchor::kBottomRight, anchor::kLeft,       anchor::kRight};
    const auto index = static_cast<size_t>(point);
    // Catches numbers cast to WinPos from outside its range; a negative one turns into a huge
    // index. The offset is then ignored too.
    if (index >= kRatios.size())
        return {};
    return ratioPosOfFullWin(kRatios[index].x, kRatios[index].y) + offset;
}

Point ZQLayoutHelper::ratioPosOfFullWin(float xRatio, float yRatio) {
    return windowSize().at(xRatio, yRatio);
}
