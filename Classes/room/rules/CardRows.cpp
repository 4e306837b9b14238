/*
 * Computes where a row of cards starts, how far apart the cards stand and how much they shrink,
 * from measures alone.
 */
#include "room/rules/CardRows.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPlayedSpacing = 40;
constexpr PerSeat<float> kPlayedOffsets{-20, 90, -130};

float gapsBetween(std::size_t cards) {
    // The test keeps an empty row from wrapping the unsigned count around.
    return cards > 1 ? static_cast<float>(cards - 1) : 0;
}

} // namespace

CardRow handRow(std::size_t cards, float windowWidth, float lastCardWidth, Range spacing) {
    const float gaps = gapsBetween(cards);
    // 17 cards in a width of 960 with a last card of 100 get 860 / 16 = 53.75 under kHandSpacing.
    const float step =
        gaps > 0 ? std::clamp((windowWidth - lastCardWidth) / gaps, spacing.low, spacing.high) : spacing.high;
    return {(windowWidth - (gaps * step + lastCardWidth)) / 2, step};
}

CardRow playedRow(SeatIndex seat, std::size_t cards, float windowWidth, float cardWidth, Range lane) {
    const float width = gapsBetween(cards) * kPlayedSpacing + cardWidth;
    const float laneWidth = lane.high - lane.low;
    // Spacing shrinks with the cards: a width of 860 in a lane of 430 gives scale 0.5 and spacing
    // 20.
    if (width >= laneWidth)
        return {lane.low, kPlayedSpacing * laneWidth / width, laneWidth / width};

    const float start =
        std::trunc((windowWidth - kPlayedSpacing * static_cast<float>(cards)) / 2 + kPlayedOffsets[seat]);
    return {std::clamp(start, lane.low, lane.high - width), kPlayedSpacing};
}
