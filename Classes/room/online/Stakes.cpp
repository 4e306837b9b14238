/*
 * Works out coin changes in 64 bits and narrows them only at the end, so that doubling or
 * multiplying an amount cannot overflow.
 */
#include "room/online/Stakes.h"

#include "room/rules/Scoring.h"

#include <algorithm>

void shareWinnings(ResultRows& rows, std::uint32_t amount) {
    const RoomSettleData& own = rows[OwnSeat];
    // True for a winning landlord in the own row, and equally for a losing farmer.
    const bool landlordWon = own.UserIsLandLord() == own.UserIsWin();
    const std::int64_t gain = amount;

    // An amount of 101 costs each losing farmer 50, but a losing landlord 202.
    const std::int64_t farmerChange = landlordWon ? -gain / 2 : gain;
    // An odd coin is lost in the halving, except to a winning landlord's own eyes.
    const std::int64_t landlordChange = landlordWon && own.UserIsLandLord() ? gain : -2 * farmerChange;
    for (RoomSettleData& row : rows)
        row.setGoldChange(saturated(row.UserIsLandLord() ? landlordChange : farmerChange));
}

void sharePenalty(ResultRows& rows, SeatIndex escaper, std::uint32_t penalty) {
    for (const SeatIndex seat : kAllSeats)
        rows[seat].setGoldChange(saturated(seat == escaper ? -std::int64_t{penalty} : penalty / 3));
}

std::uint32_t coinsAfterEscape(std::uint32_t coins, std::uint32_t tableValue, bool isLandlord) {
    const std::uint64_t penalty = std::uint64_t{tableValue} * (isLandlord ? 6 : 3);
    // The loss is capped at what is there: a landlord with 500 coins at a table value of 100 loses
    // 500, not 600.
    return coins - static_cast<std::uint32_t>(std::min<std::uint64_t>(coins, penalty));
}
