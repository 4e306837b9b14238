#pragma once

#include "engine/ui/Menu.h"

// The buttons above the hand, which look and stand the same at both tables.
namespace ActionButtons {

using Handler = engine::MenuItem::Handler;

// An empty menu for a row of bid buttons.
engine::Menu* bidMenu();
// `offset` is measured from the middle of the window.
engine::MenuItem* addBidButton(engine::Menu& menu, const char* picture, float offset, int tag,
                               const Handler& handler);

// Pass, play and prompt.
engine::Menu* playMenu(int playTag, int passTag, const Handler& onPlayOrPass, const Handler& onPrompt);

} // namespace ActionButtons
