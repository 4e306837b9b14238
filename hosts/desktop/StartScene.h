#pragma once

#include <string>

namespace desktop {

// Pushes the scene of this name, once, as soon as the hall is shown and waits for nothing.
void pushOnceInHall(std::string sceneName);

} // namespace desktop
