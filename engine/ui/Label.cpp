/*
 * Lays text out as soon as it changes, but rasterises it only in draw(), where the scale is known.
 * refresh() renews the layout and the content size and drops the picture; draw() makes another
 * when there is none or the density has changed.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A longer text is rasterised more coarsely, to stay within what every graphics card takes.
constexpr float kLargestPictureSide = 3800;

} // namespace

Label::Label(std::string_view text, float fontSize, std::string_view fontName)
    : text_(text), fontName_(fontName), fontSize_(fontSize) {
    setAnchor(anchor::kCenter);
    refresh();
}

void Label::setText(std::string_view text) {
    if (text_ == text)
        return;
    text_ = text;
    refresh();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    refresh();
}

void Label::setFontName(std::string_view name) {
    fontName_ = name;
    refresh();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    refresh();
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    horizontal_ = alignment;
    // Neither the layout nor the content size depends on the alignment, so only the picture has to
    // be made anew.
    picture_ = nullptr;
}

TextLayout Label::layOut(Font& font) const {
    return {shownText(), font, fontSize_, dimensions_.width};
}

void Label::refresh() {
    layout_ = layOut(Font::named(fontName_));
    picture_ = nullptr;
    setContentSize({dimensions_.width > 0 ? dimensions_.width : layout_.size().width,
                    dimensions_.height > 0 ? dimensions_.height : layout_.size().height});
}

Rect Label::textRect() const {
    // Negative where the text is larger than the box; the letters then reach beyond it.
    const Size spare = contentSize() - layout_.size();
    return {spare.at(leadingShare(horizontal_), leadingShare(vertical_)), layout_.size()};
}

void Label::draw(Canvas& canvas, const Transform& transform) {
    const Rect letters = textRect();
    // Letters 1900 points wide at a scale of 3 get a density of 2, since 3800 / 1900 is less than
    // 3. The 1 prevents a division by zero for empty text.
    const float density =
        std::min(transform.largestScale(),
                 kLargestPictureSide / std::max({letters.size.width, letters.size.height, 1.0f}));
    // Written as a negation so that a NaN also ends here.
    if (!(letters.size.width > 0 && density > 0))
        return;

    // At a new density, as after a resize, the old picture is shown scaled until the new one is ready.
    if (!picture_ || std::abs(density / pictureDensity_ - 1) > 1e-4f) {
        // Until the first picture this is 0; the null check above comes first and keeps it from
        // being a divisor.
        pictureDensity_ = density;
        Ref<Texture> former =
            std::exchange(picture_, makeRef<Texture>(layout_.imageSize(density), density,
                                                     [layout = layout_, density, alignment = horizontal_] {
                                                         // Uses its own copy of the layout, so later changes
                                                         // to the label do not reach it.
                                                         return layout.rasterize(density, alignment);
                                                     }));
        picture_->setStandIn(former);
    }

    // From pixels to points: a margin of 4 pixels at a density of 2 is 2 points.
    const float margin = static_cast<float>(layout_.imageMargin(pictureDensity_)) / pictureDensity_;
    const Size size = picture_->size();
    // Hung from the top of the letters: with their top at 30, a margin of 2 and a height of 25,
    // the picture starts at 7.
    const Rect target{{letters.minX() - margin, letters.maxY() + margin - size.height}, size};

    // On whole pixels the picture is copied as it is; between them it would blur.
    Transform snapped = transform;
    // A corner at x = 10.3 moves the whole picture by -0.3, leaving its size alone.
    const Point corner = transform.apply(target.origin);
    snapped.tx += std::round(corner.x) - corner.x;
    snapped.ty += std::round(corner.y) - corner.y;
    canvas.draw(*picture_, {Point{}, size}, target, snapped, shownTint());
}

} // namespace engine
