#pragma once

#include "practice_server/Seats.h"

namespace practice {

// Call and grab. Everyone answers once; the first yes is the call and each later one a grab, which doubles
// the stake. A caller who was grabbed has the last word. The last yes wins, or the first bidder when there is
// none.
class Bidding {
public:
    explicit Bidding(int firstBidder) : _turn(firstBidder), _leader(firstBidder) {}

    void answer(bool yes);

    int turn() const { return _turn; }
    // The turn never skips a seat, so on its way back to the caller it passes those who declined to call.
    // Their answer can only be no.
    bool isFormality() const { return _answers >= kSeatCount && _turn != _caller; }
    bool isOver() const { return _over; }

    int leader() const { return _leader; }
    int yesCount() const { return _yesCount; }
    int multiplier() const { return _yesCount == 0 ? 1 : 1 << (_yesCount - 1); }

private:
    int _turn;
    int _leader;
    int _caller = 0;
    int _answers = 0;
    int _yesCount = 0;
    bool _over = false;
};

} // namespace practice
