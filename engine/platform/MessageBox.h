#pragma once

#include <string_view>

namespace engine {

// Logs the text and shows it over the game until the player dismisses it. Any thread may call it; it
// returns at once, and the game goes on.
void showMessageBox(std::string_view text, std::string_view title);

} // namespace engine
