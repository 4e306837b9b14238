#pragma once

#include "engine/core/Geometry.h"

// Positions relative to the window.
class ZQLayoutHelper {
public:
    enum class WinPos { Center, TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight, Left, Right };

    static engine::Point winCenter();
    // (0, 0) for a value that names no point.
    static engine::Point relativePosTo(WinPos point, engine::Point offset);
    static engine::Point ratioPosOfFullWin(float xRatio, float yRatio);
};
