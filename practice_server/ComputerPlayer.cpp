#include "practice_server/ComputerPlayer.h"

#include "cards/Bidding.h"
#include "cards/CardAdvAI.h"

#include <algorithm>

namespace practice {
namespace {

// The bid levels that ask for a fair hand and for the best of hands.
constexpr int kCallLevel = 2;
constexpr int kHighestLevel = 4;

// CardAdvAI knows one kind of table: itself, another computer player and a person. This shows it any seat of
// any table that way. Of the other two hands it learns only the sizes.
class TableView final : public playerCardsDelegate {
public:
    TableView(const Game& game, const RandomSource& random) : _player(random), _other(random) {
        const int seat = game.turn();
        // The person's place goes to the opponent to watch: the landlord, or the farmer nearer to going out.
        int watched = nextSeat(seat);
        int other = previousSeat(seat);
        if (game.isLandlord(seat) ? game.hand(other).size() < game.hand(watched).size()
                                  : game.isLandlord(other))
            std::swap(watched, other);

        _watchedCards = static_cast<int>(game.hand(watched).size());
        seatPlayer(_player, game, seat);
        seatPlayer(_other, game, other);
    }

    CardAdvAI* getAI1() override { return &_player; }
    CardAdvAI* getAI2() override { return &_other; }
    int getLocalCardSize() override { return _watchedCards; }

private:
    void seatPlayer(CardAdvAI& player, const Game& game, int seat) {
        player.setDelegate(this);
        player.setLandlord(game.isLandlord(seat));
        player.init(game.hand(seat));
    }

    CardAdvAI _player;
    CardAdvAI _other;
    int _watchedCards;
};

} // namespace

bool computerBid(const Game& game) {
    const int level = std::min(kCallLevel + game.bidding().yesCount(), kHighestLevel);
    return isWorthBidding(handStrength(game.hand(game.turn())), level);
}

CardList computerPlay(const Game& game, const RandomSource& random) {
    const bool followsPartner =
        !game.toBeat().empty() && !game.isLandlord(game.turn()) && !game.isLandlord(game.lastPlayer());
    CardList cards;
    TableView(game, random).getAI1()->getCards(game.toBeat(), cards, followsPartner);
    return cards;
}

CardList leastPlay(const Game& game) {
    return game.toBeat().empty() ? CardList{game.hand(game.turn()).back()} : CardList{};
}

} // namespace practice
