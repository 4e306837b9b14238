/*
 * Checks the scoring and card layout rules on their own, without a table, a scene or a server.
 * Each test runs through fixed inputs and expected results: coins after commission, the multiplier
 * on show, new totals, the spring, and where a row of cards starts and how far apart its cards
 * stand. Many rows sit on a limit, such as INT_MAX, an empty hand or one card too few, because the
 * rules must clamp there.
 */
#include "room/rules/CardRows.h"
#include "room/rules/Scoring.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Scoring, CommissionIsTakenFromEveryGainAndShownForTheFirst) {
    // A commission above 1 is an amount in whole coins, so 5.9 takes 5. Up to 1 it is a share of
    // the gain, rounded up: 0.05 of 101 is 5.05 and takes 6, and 1 takes all 40. Zero, negative
    // and NaN commissions take nothing. With gains of 100 and 200 at 0.05, both pay but the 5 of
    // the first is returned, not the 10.
    const struct {
        float commission;
        PerSeat<int> before, after;
        int shown;
    } cases[] = {
        {5, {100, -200, 100}, {95, -200, 95}, 5},      {5.9f, {-50, 100, -50}, {-50, 95, -50}, 5},
        {0.05f, {101, -50, -50}, {95, -50, -50}, 6},   {0.05f, {-300, 100, 200}, {-300, 95, 190}, 5},
        {1, {40, -20, -20}, {0, -20, -20}, 40},        {5, {0, 0, 0}, {0, 0, 0}, 0},
        {0, {100, -50, -50}, {100, -50, -50}, 0},      {-3, {100, -50, -50}, {100, -50, -50}, 0},
        {NAN, {100, -50, -50}, {100, -50, -50}, 0},    {INFINITY, {1, 0, 0}, {1 - INT_MAX, 0, 0}, INT_MAX},
        {1e-30f, {INT_MAX, 0, 0}, {INT_MAX, 0, 0}, 1},
    };
    for (const auto& [commission, before, after, shown] : cases) {
        SCOPED_TRACE(commission);
        ResultRows rows;
        for (const SeatIndex seat : kAllSeats)
            rows[seat].setGoldChange(before[seat]);
        EXPECT_EQ(takeCommission(rows, commission), shown);
        for (const SeatIndex seat : kAllSeats)
            EXPECT_EQ(rows[seat].getGoldChange(), after[seat]);
    }
}

TEST(Scoring, MultiplierCountsBombsAndAWinInPrimerTimeButNotTheSpring) {
    // Each doubling counts as a factor of two, so 2 with 3 doublings shows 16. A count of -1 is
    // treated as none, a won primer time doubles once more (2 * 2 * 2 = 8, but 4 when lost), and
    // 500 doublings stop at INT_MAX.
    const struct {
        GameFactors factors;
        bool won;
        int shown;
    } cases[] = {
        {{.multiple = 2, .doubleCount = 3}, true, 16},
        {{.multiple = 3, .doubleCount = -1}, true, 3},
        {{.multiple = 1, .spring = true}, true, 1},
        {{.multiple = 2, .doubleCount = 1, .primerTime = true}, true, 8},
        {{.multiple = 2, .doubleCount = 1, .primerTime = true}, false, 4},
        {{.multiple = 3, .doubleCount = 500, .primerTime = true}, true, INT_MAX},
    };
    for (const auto& [factors, won, shown] : cases)
        EXPECT_EQ(shownMultiplier(factors, won), shown);
}

TEST(Scoring, TotalsNeitherGoBelowZeroNorOverflow) {
    const int cases[][3] = {{100, -40, 60}, {100, -200, 0}, {INT_MAX, 5, INT_MAX}};
    for (const auto& [gold, change, total] : cases) {
        RoomSettleData row = resultRow("", false, false, gold);
        row.setGoldChange(change);
        EXPECT_EQ(newTotal(row), total);
    }
}

TEST(Scoring, SpringNeedsEveryoneElseStuckAtTheirFirstTurn) {
    // What the landlord holds after leading five of 20 cards. It matters for the landlord's row
    // alone: a farmer with 15 left has already played, as an untouched farmer still has 17.
    constexpr int kAfterLead = 15;
    const struct {
        int landlord, farmer, otherFarmer;
        bool spring;
    } cases[] = {
        {0, 17, 17, true}, {0, 17, 16, false}, {0, 15, 17, false},
        {15, 0, 17, true}, {14, 0, 17, false}, {15, 0, 16, false},
    };
    for (const auto& [landlord, farmer, otherFarmer, spring] : cases)
        EXPECT_EQ(isSpringStanding({{{false, farmer}, {true, landlord}, {false, otherFarmer}}}, kAfterLead),
                  spring)
            << landlord << ' ' << farmer << ' ' << otherFarmer;
}

TEST(CardRows, HandFillsTheWindowWithinItsSpacingBounds) {
    // The free width is 800 - 38.5 = 761.5, shared among the gaps and then clamped to the bounds.
    // 17 cards get 761.5 / 16 = 47.594. Five are held to 112, so they start at (761.5 - 4 * 112) /
    // 2 = 156.75. 25 cannot go below 40 and start off the window at -99.25. No cards count as one.
    const struct {
        std::size_t cards;
        Range bounds;
        float start, spacing;
    } cases[] = {
        {1, kDealSpacing, 380.75f, 112}, {5, kDealSpacing, 156.75f, 112}, {17, kDealSpacing, 0, 47.594f},
        {25, kDealSpacing, -99.25f, 40}, {20, kHandSpacing, 0, 40.079f},  {10, kHandSpacing, 128.75f, 56},
        {0, kHandSpacing, 380.75f, 56},
    };
    for (const auto& [cards, bounds, start, spacing] : cases) {
        const CardRow row = handRow(cards, 800, 38.5f, bounds);
        EXPECT_NEAR(row.start, start, 0.001) << cards;
        EXPECT_NEAR(row.spacing, spacing, 0.001) << cards;
    }
}

TEST(CardRows, PlayStandsAtItsSeatAndNeverLeavesItsLane) {
    constexpr Range kWindow{0, 800};
    EXPECT_EQ(playedRow(OwnSeat, 3, 800, 77, kWindow).xOf(1), 360);
    EXPECT_EQ(playedRow(NextSeat, 5, 800, 77, kWindow).start, 390);
    EXPECT_EQ(playedRow(PreviousSeat, 12, 800, 77, kWindow).start, 30);

    for (const Range lane : {kWindow, Range{402, 680}})
        for (const SeatIndex seat : kAllSeats)
            for (std::size_t cards = 1; cards <= kLandlordsCards; ++cards) {
                // The right edge is the last card's position plus its scaled width of 77. The
                // allowance of 0.01 is for float rounding.
                const CardRow row = playedRow(seat, cards, 800, 77, lane);
                EXPECT_GE(row.start, lane.low);
                EXPECT_LE(row.xOf(cards - 1) + 77 * row.scale, lane.high + 0.01);
            }
}
