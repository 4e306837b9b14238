#include "lobby/shop/Price.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

int priceInFen(std::string_view text) {
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}
