#pragma once

#include <string_view>

// The title that a player with this score bears, from 斗地主新手 up to 斗地主传奇.
std::string_view levelTitle(unsigned score);
