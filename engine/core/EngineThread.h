#pragma once

#include <functional>

// Work that other threads hand to the engine's thread. The scheduler runs it once a frame.
namespace engine::engineThread {

// Runs the function on the engine's thread in the next frame. Any thread may call this.
void post(std::function<void()> function);
// Runs what was posted before the call, in order. Engine thread only.
void runPosted();

} // namespace engine::engineThread
