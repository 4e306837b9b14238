#pragma once

#include <string_view>

namespace engine {

class Canvas;

// Logs the text and shows it over the game until the player dismisses it. Any thread may call it; it
// returns at once, and the game goes on.
void showMessageBox(std::string_view text, std::string_view title);

// For the view: records the oldest waiting box, if there is one.
void renderMessageBox(Canvas& canvas);
// For the window: closes the box on the screen; false if there is none.
bool dismissMessageBox();

} // namespace engine
