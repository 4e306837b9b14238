#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture that stretches to its content size while its corners keep theirs. Anchored at its centre.
class NineSliceSprite : public Sprite {
public:
    // The cap insets are the stretchable middle, with y measured from the top of the picture. Left
    // empty, they are the middle third both ways.
    explicit NineSliceSprite(std::string_view file, Rect capInsets = {});

    Rect capInsets() const { return capInsets_; }
    // The part that is stretched. Where the cap insets reach beyond the picture, they leave a far border
    // as wide as the near one.
    Rect middle() const;
    // The size of the picture before stretching.
    Size originalSize() const { return frame()->rect().size; }

    // The size at which it is drawn: another name for its content size.
    Size preferredSize() const { return contentSize(); }
    void setPreferredSize(Size size) { setContentSize(size); }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    Rect capInsets_;
};

} // namespace engine
