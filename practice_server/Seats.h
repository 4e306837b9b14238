#pragma once

#include <array>

namespace practice {

constexpr int seatCount = 3;

template <typename T>
using PerSeat = std::array<T, seatCount>;

constexpr PerSeat<int> allSeats{0, 1, 2};

constexpr int nextSeat(int seat) {
    return (seat + 1) % seatCount;
}

constexpr int previousSeat(int seat) {
    return nextSeat(nextSeat(seat));
}

} // namespace practice
