#pragma once

#include <functional>

// Draws a number from 0 to 2^31 - 1.
//
// By default the deal and the computer players draw from the process's one lrand48 generator, which
// belongs to the game's main thread. It is the only state that the rules share: code on another thread
// gives them a source of its own.
using RandomSource = std::function<long()>;
