#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {

// Names the objects that a leak hunt finds more of. Kept apart from Object.h, which everything includes.

// Starts keeping a list of the objects made from now on, and forgets the earlier list. Off until called; a
// leak hunt calls it once the program has settled. While it is on, making and destroying an object takes a
// lock.
void trackNewObjects();
// The objects made since trackNewObjects() that are still alive, counted by class.
std::map<std::string, std::size_t> liveNewObjects();

} // namespace engine
