#pragma once

#include "room/rules/Seats.h"

#include <cstddef>

// Where the cards of a hand or of a play stand in their row. All measures are design points.

struct CardRow {
    float xOf(std::size_t card) const { return start + static_cast<float>(card) * spacing; }

    float start = 0;
    float spacing = 0;
    float scale = 1;
};

struct Range {
    float low = 0;
    float high = 0;
};

inline constexpr Range kDealSpacing{40, 112};
inline constexpr Range kHandSpacing{20, 56};

// A centred row that fills the window as far as the spacing allows. `lastCardWidth` is how much of the last
// card counts as part of the row.
CardRow handRow(std::size_t cards, float windowWidth, float lastCardWidth, Range spacing);

// The row of a seat's play. One that would leave the lane is moved into it and, if need be, made smaller.
CardRow playedRow(SeatIndex seat, std::size_t cards, float windowWidth, float cardWidth, Range lane);
