#pragma once

#include "practice_server/Catalogue.h"
#include "practice_server/Seats.h"

// Who gains and who pays. A client is told one amount and works out every seat's change from it, so the
// arithmetic here has to round exactly as its result panels do.
namespace practice {

struct Settlement {
    // The one amount that the clients are told.
    int announced;
    PerSeat<int> changes;
};

// Each farmer wins or loses the stake and the landlord twice that; winners pay the commission.
Settlement settleGame(const Room& room, int multiplier, int landlord, bool landlordWon);

// The escaper pays three times the room's base coins, a landlord six times; the others gain a third each.
Settlement settleEscape(const Room& room, int escaper, bool isLandlord);

} // namespace practice
