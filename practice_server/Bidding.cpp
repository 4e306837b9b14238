/*
 * Takes the answers one by one; the round ends after kSeatCount of them or, if someone grabbed,
 * with the caller's second answer.
 */
#include "practice_server/Bidding.h"

namespace practice {

void Bidding::answer(bool yes) {
    const bool isLastWord = _answers >= kSeatCount && _turn == _caller;
    if (yes && !isFormality()) {
        if (_yesCount++ == 0)
            _caller = _turn;
        _leader = _turn;
    }
    const bool wasGrabbed = _yesCount > 1;
    _over = ++_answers >= kSeatCount && (isLastWord || !wasGrabbed);
    _turn = nextSeat(_turn);
}

} // namespace practice
