#include "practice_server/Dealer.h"

#include "cards/HandCards.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace practice {
namespace {

constexpr int kHandSize = 17;

CardList fullDeck() {
    CardList deck;
    for (int point = Card::Three; point <= Card::Two; ++point)
        for (const auto color : {Card::Diamond, Card::Club, Card::Heart, Card::Spade})
            deck.emplace_back(color, point);
    for (const auto joker : {Card::SmallJoker, Card::BigJoker})
        deck.emplace_back(Card::Diamond, joker);
    return deck;
}

} // namespace

void sortCards(CardList& cards) {
    std::ranges::sort(cards, HandCards::orderCompare(true));
}

Dealer::Dealer(std::optional<uint32_t> seed) : _isRepeatable(seed.has_value()), _random(seed.value_or(0)) {}

Deal Dealer::deal() {
    if (!_isRepeatable)
        reseed();
    CardList deck = fullDeck();
    std::ranges::shuffle(deck, _random);

    Deal deal;
    auto top = deck.begin();
    for (CardList& hand : deal.hands) {
        hand.assign(top, top + kHandSize);
        sortCards(hand);
        top += kHandSize;
    }
    deal.landlordCards.assign(top, deck.end());
    sortCards(deal.landlordCards);
    deal.firstBidder = std::uniform_int_distribution(0, kSeatCount - 1)(_random);
    return deal;
}

void Dealer::reseed() {
    // 256 bits are more than a deck has orders.
    std::array<uint32_t, 8> entropy;
    if (getentropy(entropy.data(), sizeof entropy) != 0)
        throw std::system_error(errno, std::generic_category(), "no entropy to shuffle with");
    std::seed_seq seed(entropy.begin(), entropy.end());
    _random.seed(seed);
}

} // namespace practice
