/*
 * Breaks text into measured lines and paints them into an image. The constructor splits the text
 * at line feeds, and addParagraph() cuts each piece into lines at the lengths that
 * firstLineLength() finds. Measuring is done in points; density comes in only with imageSize() and
 * rasterize(), so line breaks do not depend on it. The font is held by a plain pointer and used
 * again when painting, so it must outlive the layout.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/graphics/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)]}%，。、！？：；）】》」』”’…～";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『“‘￥";

// Chinese and the other scripts that are written without spaces.
bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

bool canBreakBetween(char32_t before, char32_t after) {
    // The bans come before the permissions. A space may not start a line, so a run of spaces stays
    // with the word before it and the break falls after the last one.
    if (kNeverStartsLine.find(after) != std::u32string_view::npos ||
        kNeverEndsLine.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

} // namespace

TextLayout::TextLayout(std::string_view text, Font& font, float fontSize, float wrapWidth)
    : font_(&font), fontSize_(fontSize) {
    const std::u32string characters = utf8::decode(text);
    // Start may equal the size, so that a closing line feed yields a last empty line: "a\n" gives
    // two lines. Empty text gives none.
    for (std::size_t start = 0; !characters.empty() && start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), wrapWidth);
        start = end + 1;
    }
    for (const Line& line : lines_)
        size_.width = std::max(size_.width, line.width);
    size_.height = static_cast<float>(lines_.size()) * font.lineHeight() * fontSize;
}

void TextLayout::addParagraph(std::u32string_view paragraph, float wrapWidth) {
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
        const std::size_t length = wrapWidth > 0 ? firstLineLength(paragraph, wrapWidth) : paragraph.size();
        std::u32string_view line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        // Spaces are dropped only where the paragraph was wrapped; those at its very end stay and
        // count towards the width.
        while (!paragraph.empty() && line.ends_with(U' '))
            line.remove_suffix(1);
        lines_.push_back({std::u32string(line), widthOf(line)});
    } while (!paragraph.empty());
}

std::size_t TextLayout::firstLineLength(std::u32string_view paragraph, float wrapWidth) const {
    // A box made as wide as its text must hold it, rounding or not.
    constexpr float kSlack = 0.01f;
    float width = 0;
    std::size_t lastBreak = 0;
    // With characters 10 points wide and a wrap width of 35, "ab cd" passes the edge at "c" and
    // returns 3, the break after the space. "abcde" has no break and is cut at 3 as well. The test
    // for i > 0 lets a line take at least one character however narrow the width, without which
    // addParagraph() would never finish.
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += widthOf(paragraph.substr(i, 1));
        // Spaces may hang over the edge. A word longer than the line is broken anywhere.
        if (i > 0 && width > wrapWidth + kSlack && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

float TextLayout::widthOf(std::u32string_view characters) const {
    float width = 0;
    for (const char32_t character : characters)
        width += font_->advance(character) * fontSize_;
    return width;
}

int TextLayout::imageMargin(float density) const {
    // The margin grows with the letters: 24 points at a density of 2 give 1 + 48 / 8 = 7 pixels a
    // side.
    return 1 + static_cast<int>(fontSize_ * density / 8);
}

PixelSize TextLayout::imageSize(float density) const {
    const auto side = [&](float points) {
        return static_cast<int>(std::ceil(points * density)) + 2 * imageMargin(density);
    };
    return {side(size_.width), side(size_.height)};
}

Image TextLayout::rasterize(float density, HorizontalAlignment alignment) const {
    Image image(imageSize(density));
    const Point margin{imageMargin(density), imageMargin(density)};
    float top = 0;
    for (const Line& line : lines_) {
        Point pen{(size_.width - line.width) * leadingShare(alignment), top + font_->ascent() * fontSize_};
        for (const char32_t character : line.characters) {
            font_->paint(image, character, fontSize_ * density, margin + pen * density);
            pen.x += font_->advance(character) * fontSize_;
        }
        top += font_->lineHeight() * fontSize_;
    }
    return image;
}

} // namespace engine
