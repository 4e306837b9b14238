#pragma once

#include "engine/ui/ScrollView.h"

// A scroll view that does not glide: when a touch ends, it settles on the nearest whole cell.
class ZQAutoAdjustScrollView : public engine::ScrollView {
public:
    static ZQAutoAdjustScrollView* create() { return engine::create<ZQAutoAdjustScrollView>(); }

    using ScrollView::ScrollView;

    // Left unset, it becomes the view's size at the first snap.
    void setCellSize(engine::Size size) { _cellSize = size; }
    void autoAdjustPosition();
    engine::Point findAdjustPoint(engine::Point offset);

protected:
    void onDragEnded() override { autoAdjustPosition(); }

private:
    engine::Size _cellSize;
};
