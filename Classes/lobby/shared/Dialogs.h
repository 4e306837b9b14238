#pragma once

#include "framework/widgets/CustomUIHelper.h"

// The least size of the dialogs that are made smaller than the standard one.
inline constexpr engine::Size kCompactDialog{566, 353};

// A message that any touch closes.
inline void showMessage(engine::Node* scene, std::string_view text) {
    CustomUIHelper::defaultDialog(text)->presentOnNode(scene);
}

// A message with a button that only closes it.
inline void showAlert(engine::Node* scene, std::string_view text) {
    CustomUIHelper::defaultDialog(text, nullptr, nullptr)->presentOnNode(scene);
}
