/*
 * Plays games over real sockets against a server in the same process and checks what the clients
 * were shown against the coins that the server keeps. The fixture builds the server from `config`
 * at the first connection, so a test changes `config` before it seats anyone. The players then go
 * through `seatPeople`, `deal` or `dealAndBid` and `playToEnd`, and share the list `people`, in
 * which the helpers take the index for the seat. Steps in which people wait for one another run on
 * one thread per person. That nothing more was sent is shown by `unread`, which reads up to the
 * answer to a probe.
 */
#include "ServerFixture.h"

#include "practice_server/Database.h"

#include <future>

using namespace testing;
using namespace std::chrono_literals;

namespace {

// Those of the first room.
constexpr int kBaseCoins = 20;
constexpr int kEntryCoins = 200;

class TableTest : public ServerFixture {
protected:
    static std::string identity(int seat) { return "phone " + std::to_string(seat); }

    // People sit down one after another, not at once, so that `people[i]` gets seat i; `after`,
    // `dealAndBid` and the comparison with the books rely on that.
    void seatPeople(int count) {
        for (int seat = 0; seat < count; ++seat)
            people.push_back(&sitDown(identity(seat)));
    }

    // Each on a thread of its own, as they wait for one another.
    void everyone(const std::function<void(SocketPlayer&)>& act) {
        // `std::launch::async` is needed: a deferred call would run only inside `get()`, and the
        // first person would wait for others who have not begun.
        std::vector<std::future<void>> running;
        for (SocketPlayer* person : people)
            running.push_back(std::async(std::launch::async, act, std::ref(*person)));
        // `get()` rethrows what a person's thread threw, so a lost connection fails the test
        // instead of going unnoticed.
        for (auto& each : running)
            each.get();
    }

    void deal() {
        everyone([](SocketPlayer& person) {
            person.ready();
            person.await<SGameStart>();
        });
    }

    // Returns the landlord.
    SocketPlayer& dealAndBid() {
        deal();
        // The landlord is negative until the bidding has settled it.
        everyone([](SocketPlayer& person) { person.playUntil([&] { return person.game.landlord >= 0; }); });
        // `at` throws if a computer player became landlord, so this needs a person in each of the
        // three seats: with two people, landlord 2 is out of range.
        return *people.at(people[0]->game.landlord);
    }

    SocketPlayer& after(const SocketPlayer& person) { return *people.at((person.table.seat + 1) % 3); }

    // Covers only the people's seats, as the books are asked by identity. Once a test has removed
    // someone from `people`, index and seat no longer agree and this must not be used.
    void expectPanelToMatchTheBooks(const SocketPlayer& person) {
        for (int seat = 0; seat < std::ssize(people); ++seat)
            EXPECT_EQ(server().coins(identity(seat)), person.table.coins[seat]) << "seat " << seat;
    }

    // The requests in turn, over and over, as fast as the socket takes them.
    template <class... Request>
    static void flood(SocketPlayer& player, int times, Request... requests) {
        // The requests are copies, so setting the sender's id leaves the caller's messages alone.
        // Each is encoded once, in the order given, and the block is then repeated: `ready,
        // notReady` with `times` 2 gives ready, not ready, ready, not ready.
        std::string packets;
        ((requests.set_bid(player.signInId), packets += encodePacket(requests).value()), ...);
        std::string all;
        all.reserve(packets.size() * times);
        for (int i = 0; i < times; ++i)
            all += packets;
        ASSERT_TRUE(player.sendBytes(all));
    }

    // Not owned: the fixture keeps the players in a `std::list`, so these pointers stay valid
    // while more people connect.
    std::vector<SocketPlayer*> people;
};

class WholeGames : public TableTest, public WithParamInterface<int> {};

TEST_P(WholeGames, TheBooksEqualEveryPanel) {
    // A large stock, because someone who fell below the entry coins would be told to leave, and
    // that message would break the check that nothing is left unread.
    config.startingCoins = 100'000;
    seatPeople(GetParam());
    for (int round = 0; round < 32; ++round) {
        // Coins that change outside the game must reach the others' panels too.
        if (round == 5)
            server().grantPracticeCoins(identity(0));
        deal();
        for (SocketPlayer* person : people) {
            EXPECT_EQ(person->table.coins, person->table.recordedCoins);
            // Bit `seat` of the round decides who wants to be landlord, as the shift binds tighter
            // than `&`. Round 5 is binary 101: seats 0 and 2 want it, seat 1 does not. With three
            // people the 32 rounds go through all eight combinations four times.
            person->wantsLandlord = round >> person->table.seat & 1;
        }
        everyone(&SocketPlayer::playToEnd);
        for (SocketPlayer* person : people) {
            EXPECT_EQ(person->game.settledStake, person->game.countedStake);
            expectPanelToMatchTheBooks(*person);
            EXPECT_THAT(unread(*person), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(People, WholeGames, Values(1, 2, 3), PrintToStringParamName());

TEST_F(TableTest, PeopleOfOneRoomShareATableAndComputersFillItOnceAllAreReady) {
    SocketPlayer& first = sitDown("first");
    // After this game computer players hold the other two seats, so the next person can only get
    // in if one of them goes.
    first.playGame();
    SocketPlayer& elsewhere = sitDown("elsewhere", 1);

    SocketPlayer& second = signIn("second");
    EXPECT_EQ(second.enter(0).otheruserinfo_size(), 3);
    EXPECT_THAT(unread(first), ElementsAre("CSLeaveRoom", "SInRoom")) << "a computer player makes room";
    EXPECT_THAT(unread(elsewhere), IsEmpty());

    // Only the change of readiness arrives and no start, for the second person is not ready yet.
    first.ready();
    EXPECT_THAT(unread(first), ElementsAre("SInSeat"));
    // The leaver was the last one being waited for: a newcomer takes the seat, and the game starts
    // without the first person getting ready again.
    second.send(CSLeaveRoom());
    EXPECT_EQ(first.await<CSLeaveRoom>().other(), "Good");
    EXPECT_EQ(static_cast<int>(first.await<SInRoom>().userinfo().iseat()), second.table.seat);
    first.await<SGameStart>();

    EXPECT_EQ(second.enter(0).otheruserinfo_size(), 1) << "nobody joins a game in progress";
    EXPECT_EQ(second.enter(3).ttype(), 6u);
    EXPECT_EQ(second.enter(4).ttype(), 6u);
}

TEST_F(TableTest, ACheatIsRefusedAndTheTurnStays) {
    seatPeople(3);
    SocketPlayer& landlord = dealAndBid();
    SocketPlayer& farmer = after(landlord);
    // A copy, so that the cards tried below stay those of the deal.
    const auto hand = landlord.game.hand;

    EXPECT_FALSE(farmer.play({farmer.game.hand.front()})) << "out of turn";
    EXPECT_FALSE(landlord.play({farmer.game.hand.front()})) << "a card not held";
    EXPECT_FALSE(landlord.play({hand[0], hand[0]})) << "one card twice";
    EXPECT_FALSE(landlord.play({hand.front(), hand.back()})) << "no type";
    EXPECT_FALSE(landlord.play({})) << "a pass on the lead";
    // Built by hand to put a number on the wire that is no card.
    CUserPlayCard request;
    request.set_action(2);
    request.add_pushcardlist()->set_num(UINT32_MAX);
    EXPECT_EQ(landlord.ask<SUserPlayCardRpy>(request).ret(), 0u) << "a card that does not exist";

    CUserPlayCard falseWin;
    falseWin.set_action(4);
    falseWin.set_emotionid(9);
    landlord.send(falseWin);
    // The landlord is probed first: his probe follows the false win on the same connection, so
    // once it is answered the farmer would have been sent any result of it.
    EXPECT_THAT(unread(landlord), IsEmpty());
    EXPECT_THAT(unread(farmer), IsEmpty());

    everyone(&SocketPlayer::playToEnd);
    EXPECT_EQ(landlord.game.settledStake, landlord.game.countedStake);
    expectPanelToMatchTheBooks(landlord);
}

TEST_F(TableTest, ALandlordWhoLeavesPaysDoubleAndTheOthersPlayOn) {
    seatPeople(3);
    SocketPlayer& landlord = dealAndBid();
    CSLeaveRoom request;
    request.set_other("Good");
    landlord.send(request);

    for (SocketPlayer* farmer : {&after(landlord), &after(after(landlord))}) {
        // 6 * 20 = 120 coins, twice the 3 * 20 = 60 that an escape costs in the next test.
        EXPECT_EQ(farmer->await<CSLeaveRoom>().minusbeancount(), 6u * kBaseCoins);
        expectPanelToMatchTheBooks(*farmer);
    }
    // From here on indices are no longer seats: without a landlord in seat 0, `people[0]` is the
    // person in seat 1.
    std::erase(people, &landlord);
    everyone(&SocketPlayer::playGame);
    EXPECT_THAT(unread(landlord), IsEmpty());
}

TEST_F(TableTest, EveryWayOfDroppingOutOfAGameIsAnEscape) {
    const std::function<void(SocketPlayer&)> ways[] = {
        [](SocketPlayer& person) { person.disconnect(); },
        [](SocketPlayer& person) { person.send(CLogout()); },
        [](SocketPlayer& person) { person.sendBytes("garbage"); },
        [this](SocketPlayer&) { connect().signIn("escaper"); },
    };
    // The escaper comes back at once, each time.
    config.relayRate.burst = 8;
    seatPeople(1);
    int coins = config.startingCoins;
    for (const auto& dropOut : ways) {
        SocketPlayer& escaper = connect();
        escaper.signIn("escaper", true);
        escaper.enter(0);
        // Drops the previous escaper, whose connection is of no more use; `deal` would wait for
        // him in vain.
        people = {people[0], &escaper};
        deal();
        dropOut(escaper);
        EXPECT_EQ(people[0]->await<CSLeaveRoom>().other(), "Bad");
        // The loss adds up over the rounds, as the same account comes back: 60 coins after the
        // first way, 240 after the fourth. `EXPECT_EQ` evaluates its arguments once, so the
        // subtraction happens once a round.
        EXPECT_EQ(server().coins("escaper"), coins -= 3 * kBaseCoins);
    }

    people.pop_back();
    deal();
    server().cutConnections();
    // The panel still shows the coins from before the cut, since the connection ended; the books
    // are already 60 lower.
    EXPECT_EQ(server().coins(identity(0)), people[0]->table.coins[0] - 3 * kBaseCoins);
    EXPECT_THROW(people[0]->await<SGameOver>(), std::runtime_error);
}

TEST_F(TableTest, SilentPeopleArePlayedForAndToldOfIt) {
    // Nobody here sends a bid or a play, so each turn of a person ends by running out. That is
    // also why the people can be read one after another below, without threads.
    config.bidTimeout = config.playTimeout = 1ms;
    seatPeople(3);
    deal();
    const int firstBidder = people[0]->game.turn;
    for (SocketPlayer* person : people) {
        person->await<SGameOver>();
        EXPECT_EQ(person->game.landlord, firstBidder) << "nobody called";
        EXPECT_EQ(person->game.hand.size(), person->game.cardsLeft[person->table.seat]);
        EXPECT_THAT(person->game.cardsLeft, Contains(0));
        EXPECT_EQ(person->game.settledStake, person->game.countedStake);
        expectPanelToMatchTheBooks(*person);
    }
}

TEST_F(TableTest, APersonWhoLetsTwoTurnsRunOutIsPlayedForAtOnceUntilHeMovesAgain) {
    config.bidTimeout = 100ms;
    // Long enough for a probe to be answered while the silent seat still holds its turn; with a
    // very short time, being played for at once and running out would look the same.
    config.playTimeout = 2s;
    seatPeople(2);
    SocketPlayer& active = *people[0];
    SocketPlayer& silent = *people[1];
    const int silentSeat = silent.table.seat;
    deal();
    // A probe shows whether the silent seat still holds the turn once all that the play set off has been
    // sent.
    const auto playAndProbe = [&] {
        active.playUntil([&] { return !active.game.running || active.isOwnTurn(); });
        if (active.game.running) {
            // A failed `ASSERT` leaves only this lambda, which is why the test checks
            // `game.running` again after calling it.
            ASSERT_TRUE(active.play(active.suggestedPlay()));
        }
        unread(active);
    };

    // His bid, and then his first play.
    bool sawSilentTurn = false;
    // Stops when the silent seat has been seen with a turn after the bidding and has lost it
    // again, which makes this the second turn to run out. The active person goes on playing his
    // own turns meanwhile.
    active.playUntil([&] {
        sawSilentTurn |= active.game.landlord >= 0 && active.game.turn == silentSeat;
        return sawSilentTurn && active.game.turn != silentSeat;
    });
    for (int round = 0; round < 3 && active.game.running; ++round) {
        playAndProbe();
        EXPECT_NE(active.game.turn, silentSeat) << round;
    }
    ASSERT_TRUE(active.game.running);

    // Out of turn, but he is back.
    EXPECT_FALSE(silent.play({}));
    playAndProbe();
    ASSERT_TRUE(active.game.running);
    EXPECT_EQ(active.game.turn, silentSeat) << "the full time to move";
    silent.playUntil([&] { return silent.isOwnTurn(); });
    EXPECT_TRUE(silent.play(silent.suggestedPlay()));

    everyone(&SocketPlayer::playToEnd);
    for (SocketPlayer* person : people) {
        EXPECT_EQ(person->game.settledStake, person->game.countedStake);
        expectPanelToMatchTheBooks(*person);
    }
}

TEST_F(TableTest, WhoeverFallsBelowTheEntryCoinsIsSentAwayWithoutDisturbingTheResult) {
    // Exactly the entry coins: enough to sit down, but a loss of a single coin puts a person below
    // them.
    config.startingCoins = kEntryCoins;
    seatPeople(3);
    everyone(&SocketPlayer::playGame);

    SocketPlayer* winner = nullptr;
    for (SocketPlayer* person : people) {
        expectPanelToMatchTheBooks(*person);
        if (person->table.coins[person->table.seat] < kEntryCoins) {
            EXPECT_EQ(person->await<SCallCToLeaveGame>().said(), 2u);
        } else {
            // The winner has not yet been told that the others go; that comes only after he gets
            // ready for the next game, so the result stays undisturbed until then.
            EXPECT_THAT(unread(*person), IsEmpty());
            winner = person;
        }
    }
    ASSERT_TRUE(winner);
    winner->ready();
    EXPECT_EQ(winner->await<CSLeaveRoom>().other(), "Good");
}

TEST_F(TableTest, AResultThatCannotBeBookedIsNotShown) {
    seatPeople(1);
    // Done after seating, as the trigger needs the table that the server makes when it starts. It
    // fails every update of an account, so the game can be played but its result cannot be stored.
    practice::Database(folder.path() / "accounts.db")
        .execute(
            "CREATE TRIGGER failing BEFORE UPDATE ON accounts BEGIN SELECT raise(FAIL, 'disk full'); END");
    EXPECT_THROW(people[0]->playGame(), std::runtime_error);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("disk full")));
    EXPECT_EQ(server().coins(identity(0)), config.startingCoins);
}

TEST_F(TableTest, ChatReachesTheOthersWithTheSendersSeatAndCutToSize) {
    seatPeople(2);
    CSChat chat;
    chat.set_type(1);
    chat.set_message("阿福:大家好");
    people[1]->send(chat);
    const auto phrase = people[0]->await<CSChat>();
    // The sender left `bid` unset; the server filled in seat 1.
    EXPECT_EQ(std::tuple(phrase.bid(), phrase.type(), phrase.message()), std::tuple(1u, 1u, chat.message()));
    EXPECT_THAT(unread(*people[1]), IsEmpty());

    chat.set_type(2);
    chat.set_message(std::string(60'000, 'x'));
    chat.set_fps(UINT32_MAX);
    people[0]->send(chat);
    const auto expression = people[1]->await<CSChat>();
    EXPECT_LT(expression.message().size(), 300u);
    EXPECT_LT(expression.fps(), 100u);
}

// A reader who reads nothing meanwhile is flooded with chats during a game, then with changes of readiness
// and with arrivals. Each is passed on at most three times; the reader stays and pays nothing.
TEST_F(TableTest, AFloodFromOnePlayerNeitherDropsNorBuriesTheOthers) {
    // With an hour between refills, the three relays at the start are all that the test gets.
    config.relayRate = {.burst = 3, .interval = 1h};
    seatPeople(2);
    SocketPlayer& reader = *people[0];
    SocketPlayer& flooder = *people[1];
    const auto count = [](const std::vector<std::string>& types, std::string_view type) {
        return std::ranges::count(types, type);
    };

    deal();
    CSChat chat;
    chat.set_type(1);
    chat.set_message("阿福:" + std::string(64, 'x'));
    flood(flooder, 20'000, chat);
    // Waits until the server has worked through the flood; counting the reader's messages earlier
    // could miss some.
    unread(flooder);
    EXPECT_EQ(count(unread(reader), "CSChat"), 3);
    everyone(&SocketPlayer::playToEnd);
    EXPECT_EQ(reader.game.settledStake, reader.game.countedStake) << "no escape";
    expectPanelToMatchTheBooks(reader);

    CInSeat ready, notReady;
    ready.set_isseat(true);
    flood(flooder, 50'000, ready, notReady);
    unread(flooder);
    // Ready, and three times back and forth.
    EXPECT_THAT(unread(reader), ElementsAreArray(std::vector<std::string>(7, "SInSeat")));

    // Reads what it is sent, so that only the reader falls behind.
    auto draining = std::async(std::launch::async, [&] { flooder.await<SFindPassWord>(); });
    CInRoom entry;
    entry.set_iroomnum(0);
    flood(flooder, 20'000, entry);
    // Sent directly rather than through `unread`, which would read from the socket while the
    // draining thread does so too. The answer is what ends that thread's wait.
    flooder.sendAsItIs(CFindPassWord());
    draining.get();
    // Two arrivals of the three went to seating the two. The flooder is then shown to tables of his own.
    EXPECT_THAT(unread(reader), ElementsAre("CSLeaveRoom", "SInRoom", "CSLeaveRoom"));
    EXPECT_THAT(logLines(), IsEmpty());
}

} // namespace
