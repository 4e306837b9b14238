#pragma once

#include "framework/widgets/ZQSimpleTextField.h"

// A field with black text on a light picture. The text's box is measured from the picture's top-left corner.
inline ZQSimpleTextField* textField(std::string_view placeholder, unsigned fontSize,
                                    std::string_view background, engine::Rect textBox) {
    auto* field = ZQSimpleTextField::create(placeholder, "", fontSize,
                                            engine::create<engine::NineSliceSprite>(background));
    field->setTextColor(engine::colors::kBlack);
    field->setDimensions(textBox);
    return field;
}

// Of the lines that explain a field.
inline constexpr engine::Color kHintColor{151, 169, 193};
