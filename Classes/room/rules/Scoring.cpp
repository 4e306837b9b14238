/*
 * Works out multipliers, commissions and coin totals for the result of a game. Intermediate values
 * are wider than int and are clamped on the way back. The order of calls matters: a row gets its
 * gold change, takeCommission lowers the gains, and newTotal then adds the change to the old
 * coins.
 */
#include "room/rules/Scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using IntLimits = std::numeric_limits<int>;

int truncated(float amount) {
    // Clamps as double, since float cannot hold the largest int exactly and would round it up to a
    // value that overflows the cast.
    return static_cast<int>(std::clamp<double>(amount, IntLimits::min(), IntLimits::max()));
}

struct Deduction {
    int fee;
    int remainder;
};

// Single precision on purpose: its rounding decides the last coin.
Deduction deduct(int gain, float commission) {
    if (commission > 1)
        return {truncated(commission), gain - truncated(commission)};
    const float share = commission * static_cast<float>(gain);
    // The fee rounds up and the remainder down: a share of 0.25 of 30 is 7.5, which gives a fee of
    // 8 and leaves 22.
    return {truncated(std::ceil(share)), truncated(static_cast<float>(gain) - share)};
}

} // namespace

int saturated(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, IntLimits::min(), IntLimits::max()));
}

int doubled(int value, int times) {
    // With at most 31 doublings the product of any int fits in 64 bits. More would change nothing,
    // as a nonzero value has reached its limit by then.
    return saturated(value * (std::int64_t{1} << std::clamp(times, 0, IntLimits::digits)));
}

int shownMultiplier(const GameFactors& factors, bool localPlayerWon) {
    const int multiplier = doubled(factors.multiple, factors.doubleCount);
    return factors.primerTime && localPlayerWon ? doubled(multiplier, 1) : multiplier;
}

int takeCommission(ResultRows& rows, float commission) {
    std::optional<int> firstFee;
    for (RoomSettleData& row : rows) {
        if (commission > 0 && row.getGoldChange() > 0) {
            const auto [fee, remainder] = deduct(row.getGoldChange(), commission);
            row.setGoldChange(remainder);
            // Keeps the fee that is already there, so the first winner in seat order counts.
            firstFee = firstFee.value_or(fee);
        }
    }
    return firstFee.value_or(0);
}

int newTotal(const RoomSettleData& row) {
    return std::max(0, saturated(std::int64_t{row.getUserGold()} + row.getGoldChange()));
}

RoomSettleData resultRow(std::string name, bool landlord, bool landlordWon, int gold) {
    RoomSettleData row;
    row.setUserName(std::move(name));
    row.setUserIsLandLord(landlord);
    // A farmer wins when the landlord does not: false == false.
    row.setUserIsWin(landlord == landlordWon);
    row.setUserGold(gold);
    return row;
}

bool isSpringStanding(const PerSeat<SeatStanding>& seats, int landlordCardsAfterFirstPlay) {
    return std::ranges::all_of(seats, [&](const SeatStanding& seat) {
        // With a landlord who led five cards, the standing 0, 17 and 15 is a spring if the 15 are
        // the landlord's.
        return seat.cardsLeft == 0 ||
               seat.cardsLeft == (seat.landlord ? landlordCardsAfterFirstPlay : kDealtCards);
    });
}
