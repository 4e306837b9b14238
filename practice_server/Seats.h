/*
 * Numbers the three seats and steps round them in a circle, in the order 0, 1, 2, 0.
 */
#pragma once

#include <array>

namespace practice {

constexpr int kSeatCount = 3;

template <typename T>
using PerSeat = std::array<T, kSeatCount>;

constexpr PerSeat<int> kAllSeats{0, 1, 2};

constexpr int nextSeat(int seat) {
    return (seat + 1) % kSeatCount;
}

// With three seats, two steps forward are one step back: 0 goes to 1, then 2.
constexpr int previousSeat(int seat) {
    return nextSeat(nextSeat(seat));
}

} // namespace practice
