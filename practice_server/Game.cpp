#include "practice_server/Game.h"

#include "cards/CardJudge.h"
#include "cards/CardLists.h"
#include "cards/FollowCheck.h"

#include <algorithm>

namespace practice {
namespace {

// What is left of the hand; nothing when it lacks one of the cards, or a card is named twice.
std::optional<CardList> without(CardList hand, const CardList& cards) {
    for (const Card& card : cards)
        if (std::erase(hand, card) == 0)
            return std::nullopt;
    return hand;
}

} // namespace

Game::Game(Deal deal)
    : _hands(std::move(deal.hands)), _landlordCards(std::move(deal.landlordCards)),
      _bidding(deal.firstBidder) {}

bool Game::bid(int seat, bool yes) {
    if (_phase != Phase::Bidding || seat != _bidding.turn())
        return false;
    _bidding.answer(yes);
    if (_bidding.isOver()) {
        _phase = Phase::Playing;
        _turn = _bidding.leader();
        appendCards(_hands[_turn], _landlordCards);
        sortCards(_hands[_turn]);
    }
    return true;
}

bool Game::play(int seat, CardList cards) {
    if (!isTurnToPlay(seat))
        return false;
    auto rest = without(_hands[seat], cards);
    if (!rest || !mayFollow(cards, _toBeat))
        return false;

    sortCards(cards);
    const auto type = CCardJude_3().JudgeCardType(cards).type;
    _bombs += type == CCardJudge::Bomb || type == CCardJudge::Rocket;
    ++_plays[seat];
    _hands[seat] = std::move(*rest);
    _toBeat = std::move(cards);
    _lastPlayer = seat;
    _turn = nextSeat(seat);
    if (_hands[seat].empty())
        _phase = Phase::Over;
    return true;
}

bool Game::pass(int seat) {
    if (!isTurnToPlay(seat) || _toBeat.empty())
        return false;
    _turn = nextSeat(seat);
    if (_turn == _lastPlayer)
        _toBeat.clear();
    return true;
}

int Game::multiplier() const {
    return _bidding.multiplier() << (_bombs + isSpring());
}

// Nobody but the winner played a card, the landlord's opening lead aside.
bool Game::isSpring() const {
    return _phase == Phase::Over && std::ranges::all_of(kAllSeats, [&](int seat) {
               return seat == _lastPlayer || _plays[seat] == (isLandlord(seat) ? 1 : 0);
           });
}

} // namespace practice
