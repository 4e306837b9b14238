#pragma once

#include "cards/Card.h"
#include "practice_server/Seats.h"

#include <optional>
#include <random>

namespace practice {

// Highest first and colour by colour within a point, as a hand is shown.
void sortCards(CardList& cards);

struct Deal {
    PerSeat<CardList> hands;
    CardList landlordCards;
    int firstBidder = 0;
};

// Shuffles evenly. Without a seed each deal draws on fresh entropy, so no deal tells anything of the next.
class Dealer {
public:
    explicit Dealer(std::optional<uint32_t> seed);

    Deal deal();

private:
    void reseed();

    bool _isRepeatable;
    std::mt19937_64 _random;
};

} // namespace practice
