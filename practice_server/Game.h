#pragma once

#include "practice_server/Bidding.h"
#include "practice_server/Dealer.h"

namespace practice {

// The referee of one game, from the deal to the last card. A move that it refuses changes nothing.
class Game {
public:
    enum class Phase { Bidding, Playing, Over };

    explicit Game(Deal deal);

    bool bid(int seat, bool yes);
    bool play(int seat, CardList cards);
    bool pass(int seat);

    Phase phase() const { return _phase; }
    int turn() const { return _phase == Phase::Bidding ? _bidding.turn() : _turn; }
    const Bidding& bidding() const { return _bidding; }
    const CardList& hand(int seat) const { return _hands[seat]; }
    // Nobody is landlord until the bidding is over.
    bool isLandlord(int seat) const { return _phase != Phase::Bidding && seat == _bidding.leader(); }

    // Empty when the player in turn leads.
    const CardList& toBeat() const { return _toBeat; }
    // Who played cards last, which at the end is who went out.
    int lastPlayer() const { return _lastPlayer; }

    bool landlordWon() const { return isLandlord(_lastPlayer); }
    // The grabs, the bombs and rockets and, once the game is over, the spring.
    int multiplier() const;

private:
    bool isTurnToPlay(int seat) const { return _phase == Phase::Playing && seat == _turn; }
    bool isSpring() const;

    PerSeat<CardList> _hands;
    CardList _landlordCards;
    Bidding _bidding;
    Phase _phase = Phase::Bidding;
    int _turn = 0;
    CardList _toBeat;
    int _lastPlayer = 0;
    PerSeat<int> _plays{};
    int _bombs = 0;
};

} // namespace practice
