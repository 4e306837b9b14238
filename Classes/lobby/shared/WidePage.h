#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Holds nodes whose positions and sizes are given for a screen of 1920 × 1080, and shows that screen whole
// in the middle of the window. Backgrounds, dialogs and the waiting overlay stay outside it, in window
// points.
class WidePage : public engine::Node {
public:
    static constexpr engine::Size kDesignSize{1920, 1080};

    WidePage();
};

// Adds a picture that fills the window.
engine::Sprite* addBackground(engine::Node* parent, std::string_view file);

// Adds the pages' common background and an empty page over it.
WidePage* addWidePage(engine::Node* parent);

// The same, with a board that fills the page and says how to leave it.
WidePage* addBoardPage(engine::Node* parent);

// Adds the strip along the top of a page, for its title or its tabs.
void addTopStrip(engine::Node* page);

// A picture with a white caption at its centre.
engine::Sprite* captionedPicture(std::string_view file, std::string_view caption, float fontSize);
