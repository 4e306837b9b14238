#include "practice_server/Table.h"

#include "practice_server/ComputerPlayer.h"
#include "practice_server/Messages.h"

namespace practice {
namespace {

// After this many of a person's turns in a row have run out, the table stops waiting for him.
constexpr int kTurnsBeforeStandIn = 2;

} // namespace

void Table::handle(int seat, const CQiangdizhu& request) {
    if (!_game)
        return;
    noteAction(seat);
    bid(seat, request.isqdz());
}

void Table::handle(int seat, const CUserPlayCard& request) {
    const auto action = static_cast<Action>(request.action());
    // The referee has seen the hand run out and has counted the doublings, so that report is not needed. A
    // play that crossed the end of the game gets no verdict either: the client has moved on.
    if (!_game || action == Action::HandEmptied)
        return;
    noteAction(seat);

    std::optional<CardList> cards;
    if (action == Action::Pass)
        cards.emplace();
    else if (action == Action::Play)
        cards = namedCards(request, game().hand(seat));

    const bool accepted = cards && play(seat, *cards);
    tell(seat, playVerdict(accepted));
    if (accepted) {
        tellOthers(seat, playNotice(seat, *cards));
        afterPlay();
    }
}

Game& Table::game() {
    if (!_game)
        throw std::logic_error("no game is under way");
    return *_game;
}

void Table::deal() {
    refreshRecords();
    Deal deal = _house.dealer.deal();
    for (const int seat : kAllSeats) {
        // A person has said ready to get here, so he is back too.
        playerAt(seat).ready = false;
        playerAt(seat).turnsRunOut = 0;
        tell(seat, dealNotice(deal, seat));
    }
    _game.emplace(std::move(deal));
    _hasPlayed = true;
    awaitMove();
}

// A client adds a result to the records that it holds, so it gets fresh ones only once it is done with that.
void Table::refreshRecords() {
    SGetUersInfo records;
    for (const int seat : kAllSeats) {
        Player& player = playerAt(seat);
        if (player.person) {
            const Account stored = _house.accounts.get(player.account.id);
            player.outdated |= std::exchange(player.account, stored) != stored;
        }
        // Only an announcement replaces the coins from which the others' panels start.
        if (std::exchange(player.outdated, false))
            announce(seat);
        *records.add_otheruserinfo() = recordOf(seat);
    }
    tellAll(records);
}

void Table::awaitMove() {
    const Config& config = _house.config;
    const auto timeout = game().phase() == Game::Phase::Bidding ? config.bidTimeout : config.playTimeout;
    if (!movedByComputer(game().turn()))
        _alarm.set(timeout, [this] { moveUnattended(); });
    else if (config.thinkTime.count() > 0)
        _alarm.set(config.thinkTime, [this] { moveUnattended(); });
    else
        moveUnattended(); // at once, so that a whole round reaches a person in one write
}

// A computer player, or a person who has let too many turns in a row run out: the full time for each of his
// turns would stretch one game to many minutes.
bool Table::movedByComputer(int seat) {
    return !personAt(seat) || playerAt(seat).turnsRunOut >= kTurnsBeforeStandIn;
}

void Table::moveUnattended() {
    const int seat = game().turn();
    const bool isComputer = movedByComputer(seat);
    if (personAt(seat))
        playerAt(seat).turnsRunOut = std::min(playerAt(seat).turnsRunOut + 1, kTurnsBeforeStandIn);
    if (game().phase() == Game::Phase::Bidding)
        return bid(seat, isComputer && computerBid(game()));

    CardList cards = isComputer ? computerPlay(game(), _house.whim) : leastPlay(game());
    if (!play(seat, cards)) {
        cards = leastPlay(game());
        play(seat, cards);
    }
    // The silent person is told too: it is the only way to learn which card has gone.
    tellAll(playNotice(seat, cards));
    afterPlay();
}

void Table::bid(int seat, bool yes) {
    if (!game().bid(seat, yes))
        return;
    // Clients read an unchanged ratio as a no, and any other as a yes.
    const Bidding& bidding = game().bidding();
    tellAll(bidNotice(seat, _room.baseCoins << bidding.yesCount(), bidding.isOver()));
    if (bidding.isOver())
        tellAll(landlordNotice(bidding.leader()));
    else if (bidding.isFormality())
        return bid(bidding.turn(), false);
    awaitMove();
}

// A person who bids or plays is back, whether or not the move was still his to make. If the server was about
// to make it for him, he has the full time for it.
void Table::noteAction(int seat) {
    const bool wasStoodIn = movedByComputer(seat);
    playerAt(seat).turnsRunOut = 0;
    if (wasStoodIn && game().turn() == seat)
        awaitMove();
}

bool Table::play(int seat, const CardList& cards) {
    return cards.empty() ? game().pass(seat) : game().play(seat, cards);
}

void Table::afterPlay() {
    if (game().phase() == Game::Phase::Over)
        withAccounts([this] { finish(); });
    else
        awaitMove();
}

void Table::finish() {
    const bool landlordWon = game().landlordWon();
    const Settlement settlement =
        settleGame(_room, game().multiplier(), game().bidding().leader(), landlordWon);
    endGame(settlement);
    tellAll(gameOverNotice(landlordWon, settlement.announced));

    for (const int seat : kAllSeats) {
        Player& player = playerAt(seat);
        player.dismissed = player.account.coins < _room.entryCoins;
        if (player.dismissed && player.person)
            std::exchange(player.person, nullptr)->send(dismissal());
    }
    letGoOfThoseCalledAway();
}

void Table::escape(int seat) {
    const Settlement settlement = settleEscape(_room, seat, game().isLandlord(seat));
    endGame(settlement);
    tellOthers(seat, escapeNotice(seat, settlement.announced));
}

void Table::endGame(const Settlement& settlement) {
    _alarm.cancel();
    _game.reset();
    std::vector<CoinChange> changes;
    for (const int seat : kAllSeats) {
        Account& account = playerAt(seat).account;
        account.coins = coinsAfter(account.coins, settlement.changes[seat]);
        if (personAt(seat))
            changes.push_back({account.id, settlement.changes[seat]});
    }
    _house.accounts.changeCoins(changes);
}

// Called once the game is over and everyone has been told how it ended.
void Table::letGoOfThoseCalledAway() {
    for (const int seat : kAllSeats)
        if (Connection* person = personAt(seat); person && _house.callsAway(*person)) {
            playerAt(seat).person = nullptr;
            playerAt(seat).dismissed = true;
        }
}

// When the accounts fail, the table breaks up rather than show a result that was never booked.
void Table::withAccounts(const std::function<void()>& work) {
    try {
        work();
    } catch (const StorageError& error) {
        for (const int seat : kAllSeats)
            if (Connection* person = personAt(seat))
                person->drop(error.what());
        _players = {};
    }
}

} // namespace practice
