#pragma once

#include <array>

// The table numbers its seats from the local player, in turn order.
enum SeatIndex : int {
    OwnSeat,     // lower left
    NextSeat,    // upper right
    PreviousSeat // upper left
};

inline constexpr int kSeatCount = 3;
inline constexpr std::array kAllSeats{OwnSeat, NextSeat, PreviousSeat};

template <class T>
using PerSeat = std::array<T, kSeatCount>;

constexpr bool isSeat(long long seat) {
    return seat >= 0 && seat < kSeatCount;
}

// Where a seat of the server's numbering lies as seen from the local player's.
constexpr SeatIndex relativeSeat(int seat, int ownSeat) {
    return SeatIndex((seat % kSeatCount - ownSeat % kSeatCount + 2 * kSeatCount) % kSeatCount);
}

constexpr SeatIndex seatAfter(int seat) {
    return SeatIndex((seat + 1) % kSeatCount);
}
