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
    // games could have made room.
    size_t overdraft = 0;
    // Of the reserve, what the connections of players called away after their games may hold besides, while
    // they stay for their results; past it they hold descriptors that the lent places would need.
    size_t stays = 0;
};

constexpr Limits limitsUnder(size_t openFiles) {
    constexpr size_t kReservedDescriptors = 64;
    constexpr size_t kOverdraftShare = 4;
    // What the process holds itself: 13 descriptors for the program alone, about 20 inside the game.
    constexpr size_t kOwnDescriptors = 24;
    const size_t reserve = std::min(openFiles / 2, kReservedDescriptors);
    const size_t overdraft = reserve / kOverdraftShare;
    const size_t spare = reserve - overdraft;
    return {.capacity = openFiles - reserve,
            .overdraft = overdraft,
            .stays = spare - std::min(spare, kOwnDescriptors)};
}

} // namespace practice
