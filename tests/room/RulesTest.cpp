#include "room/rules/CardRows.h"
#include "room/rules/Scoring.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Scoring, CommissionIsTakenFromEveryGainAndShownForTheFirst) {
    const struct {
        float commission;
        PerSeat<int> before, after;
        int shown;
    } cases[] = {
        {5, {100, -200, 100}, {95, -200, 95}, 5},      {5.9F, {-50, 100, -50}, {-50, 95, -50}, 5},
        {0.05F, {101, -50, -50}, {95, -50, -50}, 6},   {0.05F, {-300, 100, 200}, {-300, 95, 190}, 5},
        {1, {40, -20, -20}, {0, -20, -20}, 40},        {5, {0, 0, 0}, {0, 0, 0}, 0},
        {0, {100, -50, -50}, {100, -50, -50}, 0},      {-3, {100, -50, -50}, {100, -50, -50}, 0},
        {NAN, {100, -50, -50}, {100, -50, -50}, 0},    {INFINITY, {1, 0, 0}, {1 - INT_MAX, 0, 0}, INT_MAX},
        {1e-30F, {INT_MAX, 0, 0}, {INT_MAX, 0, 0}, 1},
    };
    for (const auto& [commission, before, after, shown] : cases) {
        SCOPED_TRACE(commission);
        ResultRows rows;
        for (const SeatIndex seat : AllSeats)
            rows[seat].setGoldChange(before[seat]);
        EXPECT_EQ(takeCommission(rows, commission), shown);
        for (const SeatIndex seat : AllSeats)
            EXPECT_EQ(rows[seat].getGoldChange(), after[seat]);
    }
}

TEST(Scoring, MultiplierCountsBombsAndAWinInPrimerTimeButNotTheSpring) {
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
    constexpr int AfterLead = 15;
    const struct {
        int landlord, farmer, otherFarmer;
        bool spring;
    } cases[] = {
        {0, 17, 17, true}, {0, 17, 16, false}, {0, 15, 17, false},
        {15, 0, 17, true}, {14, 0, 17, false}, {15, 0, 16, false},
    };
    for (const auto& [landlord, farmer, otherFarmer, spring] : cases)
        EXPECT_EQ(isSpringStanding({{{false, farmer}, {true, landlord}, {false, otherFarmer}}}, AfterLead),
                  spring)
            << landlord << ' ' << farmer << ' ' << otherFarmer;
}

TEST(CardRows, HandFillsTheWindowWithinItsSpacingBounds) {
    const struct {
        std::size_t cards;
        Range bounds;
        float start, spacing;
    } cases[] = {
        {1, DealSpacing, 380.75F, 112}, {5, DealSpacing, 156.75F, 112}, {17, DealSpacing, 0, 47.594F},
        {25, DealSpacing, -99.25F, 40}, {20, HandSpacing, 0, 40.079F},  {10, HandSpacing, 128.75F, 56},
        {0, HandSpacing, 380.75F, 56},
    };
    for (const auto& [cards, bounds, start, spacing] : cases) {
        const CardRow row = handRow(cards, 800, 38.5F, bounds);
        EXPECT_NEAR(row.start, start, 0.001) << cards;
        EXPECT_NEAR(row.spacing, spacing, 0.001) << cards;
    }
}

TEST(CardRows, PlayStandsAtItsSeatAndNeverLeavesItsLane) {
    constexpr Range Window{0, 800};
    EXPECT_EQ(playedRow(OwnSeat, 3, 800, 77, Window).xOf(1), 360);
    EXPECT_EQ(playedRow(NextSeat, 5, 800, 77, Window).start, 390);
    EXPECT_EQ(playedRow(PreviousSeat, 12, 800, 77, Window).start, 30);

    for (const Range lane : {Window, Range{402, 680}})
        for (const SeatIndex seat : AllSeats)
            for (std::size_t cards = 1; cards <= LandlordsCards; ++cards) {
                const CardRow row = playedRow(seat, cards, 800, 77, lane);
                EXPECT_GE(row.start, lane.low);
                EXPECT_LE(row.xOf(cards - 1) + 77 * row.scale, lane.high + 0.01);
            }
}
