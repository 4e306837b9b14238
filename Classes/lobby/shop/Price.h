#pragma once

#include <string_view>

inline constexpr int kFenPerYuan = 100;

// The whole number at the start of a price text, after any white space and one sign; 0 if there is none.
// One beyond the range of int becomes the nearest that fits.
int priceInFen(std::string_view text);
