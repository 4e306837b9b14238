#pragma once

#include "engine/ui/Label.h"

// Shows the text, made smaller if it would be wider than its place: names and sums can be of any length.
inline void setFittedText(engine::Label& label, std::string_view text, float maxWidth) {
    label.setText(text);
    const float width = label.contentSize().width;
    label.setScale(width > maxWidth ? maxWidth / width : 1);
}
