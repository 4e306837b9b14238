/*
 * Sets the pointer behind shared() when a screen is made; the destructor clears it only if no
 * later screen has taken its place.
 */
#include "engine/graphics/Screen.h"

namespace engine {

namespace {

Screen* current = nullptr;

} // namespace

Screen* Screen::shared() {
    return current;
}

Screen::Screen() {
    current = this;
}

Screen::~Screen() {
    if (current == this)
        current = nullptr;
}

} // namespace engine
