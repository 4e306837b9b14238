#pragma once

#include <stdexcept>

namespace engine {

// There is no display, or no OpenGL. The text says so in words meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
