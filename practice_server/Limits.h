#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace practice {

// What the server may hold under a limit of open files.
struct Limits {
    // Places for connections: the other descriptors are kept in reserve, for the accounts and their log, the
    // event loop, the standard streams and, when the server runs inside the game, the game's own files and
    // devices.
    size_t capacity = SIZE_MAX;
    // Of the reserve, the share that may be lent above the capacity to newcomers for whom only players in
    // games could have made room: a quarter, so that the rest still serves its ends.
    size_t overdraft = 0;
};

constexpr Limits limitsUnder(size_t openFiles) {
    constexpr size_t kReservedDescriptors = 64;
    constexpr size_t kOverdraftShare = 4;
    const size_t reserve = std::min(openFiles / 2, kReservedDescriptors);
    return {.capacity = openFiles - reserve, .overdraft = reserve / kOverdraftShare};
}

} // namespace practice
