#pragma once

#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// UTF-8 text, white until coloured, anchored at its centre and sharp at any scale:
//     add<Label>({.at = {60, 17}, .color = colors::kYellow}, "准入金", 18);
class Label : public Node {
public:
    // An empty or unknown font name gives the default font.
    explicit Label(std::string_view text = {}, float fontSize = 12, std::string_view fontName = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string_view name);

    // The box in which the text is wrapped and aligned, and so the content size. A width or a height of
    // 0 follows the text, as both do at first. Text taller than the box is still drawn whole.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);

    // Centred at first.
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    void setHorizontalAlignment(HorizontalAlignment alignment);
    // At the top at first.
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void setVerticalAlignment(VerticalAlignment alignment) { vertical_ = alignment; }

    // What is on the screen: the text, unless a subclass shows something in its place.
    virtual std::string_view shownText() const { return text_; }
    // Where the letters are, in the label's own space.
    Rect textRect() const;

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

    virtual Color shownTint() const { return tint(); }
    virtual TextLayout layOut(Font& font) const;
    // To be called when shownText() has changed.
    void refresh();

private:
    std::string text_;
    std::string fontName_;
    float fontSize_;
    Size dimensions_;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    TextLayout layout_;
    Ref<Texture> picture_;
    float pictureDensity_ = 0;
};

} // namespace engine
