/*
 * Turns the end of a game, played out or broken off by an escape, into a signed coin change for
 * each seat.
 */
#include "practice_server/Books.h"

namespace practice {
namespace {

// Single precision on purpose: the panel computes it so.
int lessCommission(int gain, float commission) {
    const auto amount = static_cast<float>(gain);
    const float fee = amount * commission;
    return static_cast<int>(amount - fee);
}

} // namespace

Settlement settleGame(const Room& room, int multiplier, int landlord, bool landlordWon) {
    const int stake = room.baseCoins * multiplier;
    Settlement settlement{.announced = landlordWon ? 2 * stake : stake};
    for (const int seat : kAllSeats) {
        const bool isLandlord = seat == landlord;
        const int amount = isLandlord ? 2 * stake : stake;
        // True for the seats on the winning side. At a stake of 400 and a commission of 0.05, a
        // winning landlord gains 800 - 40 = 760, while each farmer pays the full 400.
        settlement.changes[seat] =
            isLandlord == landlordWon ? lessCommission(amount, room.commission) : -amount;
    }
    return settlement;
}

Settlement settleEscape(const Room& room, int escaper, bool isLandlord) {
    const int penalty = 3 * room.baseCoins * (isLandlord ? 2 : 1);
    Settlement settlement{.announced = penalty};
    settlement.changes.fill(penalty / 3);
    settlement.changes[escaper] = -penalty;
    return settlement;
}

} // namespace practice
