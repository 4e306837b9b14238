#include "ServerFixture.h"
#include "practice_server/Accounts.h"
#include "practice_server/Limits.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

using namespace testing;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int placesUnder(int openFiles) {
    return static_cast<int>(practice::limitsUnder(openFiles).capacity);
}

// The server in a process of its own under a limit of open files, so that its clients do not count against
// it. Once it listens, it takes all free descriptors but `spare`, as other work of the process might.
class ServerUnderLimit {
public:
    ServerUnderLimit(const practice::Config& config, rlim_t openFiles, std::optional<int> spare) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        _pid = fork();
        if (_pid == 0)
            serve(config, openFiles, spare, ends[1]);
        close(ends[1]);
        const bool started = read(ends[0], &_port, sizeof _port) == sizeof _port;
        close(ends[0]);
        if (!started)
            throw std::runtime_error("the server did not start");
    }
    ServerUnderLimit(const ServerUnderLimit&) = delete;
    ~ServerUnderLimit() {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }

    uint16_t port() const { return _port; }

private:
    [[noreturn]] static void serve(const practice::Config& config, rlim_t openFiles, std::optional<int> spare,
                                   int report) {
        try {
            const rlimit limit{openFiles, openFiles};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
                _exit(EXIT_FAILURE);
            const practice::PracticeServer server(config);
            std::vector<int> taken;
            for (int descriptor = 0; spare && (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                taken.push_back(descriptor);
            for (; spare && *spare > 0 && !taken.empty(); --*spare, taken.pop_back())
                close(taken.back());
            const uint16_t port = server.port();
            if (write(report, &port, sizeof port) != sizeof port)
                _exit(EXIT_FAILURE);
            for (;;)
                pause();
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }

    pid_t _pid = 0;
    uint16_t _port = 0;
};

// With 1,100 connections that never sign in under a limit of 1,024 open files, a new player still signs in:
// the oldest of them make room for him, and the others are kept.
class OpenFilesTest : public testing::Test {
protected:
    static constexpr int kLimit = 1024;
    static constexpr int kIdle = 1100;
    // A small server, and the connections that it holds.
    static constexpr int kFiles = 100;
    static constexpr int kRoom = placesUnder(kFiles);

    void SetUp() override {
        rlimit own{};
        getrlimit(RLIMIT_NOFILE, &own);
        if (own.rlim_max < 2 * kIdle)
            GTEST_SKIP() << "this process may not open enough files for the idle connections";
        own.rlim_cur = own.rlim_max;
        setrlimit(RLIMIT_NOFILE, &own);
    }

    // The server can hold `room` connections at once.
    void signInPastIdleConnections(std::optional<int> spare, int room) {
        const ServerUnderLimit server({.dataDir = folder.path(), .signInDeadline = 1h}, kLimit, spare);
        std::list<SocketPlayer> idle;
        for (int i = 0; i < kIdle; ++i)
            idle.emplace_back(server.port());

        SocketPlayer newcomer(server.port());
        EXPECT_EQ(newcomer.signIn("newcomer").ret(), 1u);
        EXPECT_EQ(newcomer.ask<STableToGet>(CInHall()).rooms_size(), 4);
        const auto ended = [&] {
            return static_cast<int>(std::ranges::count_if(idle, &SocketPlayer::hasEnded));
        };
        EXPECT_TRUE(eventually([&] { return ended() >= kIdle - (room - 1); }));
        EXPECT_GE(kIdle - ended(), room - 10) << "idle connections kept";
        EXPECT_TRUE(std::ranges::is_partitioned(idle, &SocketPlayer::hasEnded)) << "the oldest make room";
    }

    // One machine signs in as many connections as it can, each with an identity of its own; a player from a
    // third is at a table all the while. Newcomers from another machine still sign in, and each takes the
    // place of one of the crowd's.
    void signInPastACrowdFromOneAddress(std::optional<int> spare, int room) {
        constexpr int kNewcomers = 20;
        const ServerUnderLimit server({.dataDir = folder.path(),
                                       .signInDeadline = 1h,
                                       .newAccountRate = {.burst = 2 * kIdle, .interval = 1h}},
                                      kLimit, spare);
        SocketPlayer seated(server.port(), "127.0.0.1", "127.0.0.3");
        seated.signIn("seated");
        seated.enter(0);

        std::list<SocketPlayer> crowd;
        // Until it is refused: the crowd holds the most.
        int held = 0;
        while (held < kIdle &&
               crowd.emplace_back(server.port(), "127.0.0.1", "127.0.0.2").signsIn(std::to_string(held)))
            ++held;
        EXPECT_LE(held, room);

        std::list<SocketPlayer> newcomers;
        int signedIn = 0;
        for (int i = 0; i < kNewcomers; ++i)
            signedIn +=
                newcomers.emplace_back(server.port()).signIn("newcomer " + std::to_string(i)).ret() == 1;
        EXPECT_EQ(signedIn, kNewcomers);
        for (SocketPlayer& newcomer : newcomers)
            EXPECT_EQ(newcomer.ask<STableToGet>(CInHall()).rooms_size(), 4);
        EXPECT_NO_THROW(seated.ask<UerInformation>(GetDataForSever())) << "the player at a table was cut";
        const auto heldNow = [&] {
            return static_cast<int>(
                std::ranges::count_if(crowd, [](const SocketPlayer& one) { return !one.hasEnded(); }));
        };
        EXPECT_TRUE(eventually([&] { return heldNow() <= held - kNewcomers; }));
    }

    // Nobody waits for a deal, and a game waits for its players as long as they take.
    practice::Config forGames(std::chrono::milliseconds timeToSeeResult = practice::kTimeToSeeResult) const {
        return {.dataDir = folder.path(),
                .signInDeadline = 1h,
                .thinkTime = 0ms,
                .bidTimeout = 1h,
                .playTimeout = 1h,
                .timeToSeeResult = timeToSeeResult};
    }

    TemporaryFolder folder;
};

TEST_F(OpenFilesTest, TheServerKeepsDescriptorsInReserve) {
    signInPastIdleConnections(std::nullopt, placesUnder(kLimit));
}

TEST_F(OpenFilesTest, NewcomersTakeTheirPlacesFromTheAddressThatHoldsTheMost) {
    signInPastACrowdFromOneAddress(std::nullopt, placesUnder(kLimit));
}

// When every place is held by a player at a table, each from an address of his own, the newcomer is refused
// and nobody is cut for him.
TEST_F(OpenFilesTest, ANewcomerCutsNobodyFromAServerFullOfPlayersAtTables) {
    const ServerUnderLimit server({.dataDir = folder.path(), .signInDeadline = 1h}, kFiles, std::nullopt);
    std::list<SocketPlayer> seated;
    for (int i = 0; i < kRoom; ++i) {
        SocketPlayer& player =
            seated.emplace_back(server.port(), "127.0.0.1", "127.0.1." + std::to_string(i + 1));
        ASSERT_EQ(player.signIn("seated " + std::to_string(i)).ret(), 1u);
        player.enter(0);
    }
    SocketPlayer newcomer(server.port(), "127.0.0.1", "127.0.2.1");
    EXPECT_FALSE(newcomer.signsIn("newcomer"));
    for (SocketPlayer& player : seated)
        EXPECT_NO_THROW(player.ask<UerInformation>(GetDataForSever())) << "a player at a table was cut";
}

// On a server full of addresses that hold a place each, a newcomer from a new address ties with them, and
// takes the place of the connection that has waited longest to sign in.
TEST_F(OpenFilesTest, ANewcomerFromANewAddressTakesThePlaceOfTheLongestWaitingOfOnePlaceAddresses) {
    const ServerUnderLimit server({.dataDir = folder.path(), .signInDeadline = 1h}, kFiles, std::nullopt);
    std::list<SocketPlayer> waiting;
    for (int i = 0; i < kRoom; ++i)
        waiting.emplace_back(server.port(), "127.0.0.1", "127.0.1." + std::to_string(i + 1));
    SocketPlayer newcomer(server.port(), "127.0.0.1", "127.0.2.1");
    EXPECT_TRUE(newcomer.signsIn("newcomer"));
    EXPECT_TRUE(eventually([&] { return waiting.front().hasEnded(); }));
    EXPECT_EQ(std::ranges::count_if(waiting, &SocketPlayer::hasEnded), 1);
}

// A crowd holds the most of a full server with signed-in players, and churns: connection after connection
// signs in again with one of its identities, or stays without signing in. Each newcomer from another address
// connects, the crowd opens two connections, and only then does the newcomer sign in, as a far player does.
// The crowd can only give up its own places: every newcomer gets in, and the players of other addresses stay.
TEST_F(OpenFilesTest, AChurningCrowdThatHoldsTheMostCutsNobodyElse) {
    constexpr int kOthers = 24;
    constexpr int kNewcomers = 6;
    const struct {
        const char* crowd;
        std::vector<std::string> addresses;
        // Of the crowd's places at first, those of connections that never sign in. With some, every other
        // connection of the churn stays without signing in too.
        int waiting;
    } crowds[] = {
        {"one address", {"127.0.0.2"}, 0},
        {"two addresses in turn", {"127.0.0.2", "127.0.0.3"}, 0},
        {"signed-in and waiting connections", {"127.0.0.2"}, 5},
    };
    for (const auto& [name, addresses, waiting] : crowds) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        const ServerUnderLimit server({.dataDir = data.path(), .signInDeadline = 1h}, kFiles, std::nullopt);
        std::list<SocketPlayer> others;
        for (int i = 0; i < kOthers; ++i)
            ASSERT_TRUE(
                others.emplace_back(server.port(), "127.0.0.1", "127.0.1." + std::to_string(i / 3 + 1))
                    .signsIn("other " + std::to_string(i)));
        std::list<SocketPlayer> crowd;
        const int identities = kRoom - kOthers - waiting;
        const auto fromCrowd = [&](size_t step) -> SocketPlayer& {
            return crowd.emplace_back(server.port(), "127.0.0.1", addresses[step % addresses.size()]);
        };
        for (int i = 0; i < kRoom - kOthers; ++i) {
            SocketPlayer& one = fromCrowd(i);
            if (i < identities) {
                ASSERT_TRUE(one.signsIn("crowd " + std::to_string(i)));
            }
        }
        size_t step = 0;
        const auto churn = [&] {
            SocketPlayer& one = fromCrowd(step);
            if (waiting == 0 || step % 2 == 0)
                one.signsIn("crowd " + std::to_string(step % identities));
            ++step;
        };

        std::list<SocketPlayer> newcomers;
        for (int i = 0; i < kNewcomers; ++i) {
            SocketPlayer& newcomer = newcomers.emplace_back(server.port());
            churn();
            churn();
            EXPECT_TRUE(newcomer.signsIn("newcomer " + std::to_string(i))) << "newcomer " << i;
            churn();
        }
        for (SocketPlayer& newcomer : newcomers)
            EXPECT_TRUE(newcomer.answers()) << "a newcomer was cut";
        for (SocketPlayer& other : others)
            EXPECT_TRUE(other.answers()) << "a player of another address was cut";
    }
}

// A school behind one address holds the most of a full server: players in the middle of games, one seated
// between games who signed in first, and two in the hall. A crowd from other addresses signs in: the two in
// the hall go first, in the order in which they signed in, then the one between games. Nobody in a game is
// cut or booked an escape. Only they are left to the school, so the next newcomer from the crowd's last
// address gets in above the limit, and the school owes a place, which its player pays back at the end of his
// game. Then a newcomer from that address, which holds as much as the school will, is refused; one from a new
// address takes the place of one of the crowd's.
TEST_F(OpenFilesTest, NobodyInTheMiddleOfAGameIsCutForANewcomer) {
    constexpr int kPlaying = 6;
    constexpr int kEach = 4;
    const practice::Config config = forGames(1s);
    const ServerUnderLimit server(config, kFiles, std::nullopt);
    std::list<SocketPlayer> school;
    const auto join = [&](const std::string& identity) -> SocketPlayer& {
        SocketPlayer& player = school.emplace_back(server.port(), "127.0.0.1", "127.0.0.70");
        EXPECT_TRUE(player.signsIn(identity));
        return player;
    };
    SocketPlayer& betweenGames = join("between games");
    SocketPlayer& firstInHall = join("first in the hall");
    SocketPlayer& secondInHall = join("second in the hall");
    std::vector<SocketPlayer*> playing;
    for (int i = 0; i < kPlaying; ++i) {
        SocketPlayer& player = join("playing " + std::to_string(i));
        player.enter(0);
        player.ready();
        player.await<SGameStart>();
        playing.push_back(&player);
    }
    betweenGames.enter(0);

    std::list<SocketPlayer> crowd;
    const auto arrive = [&](int address) {
        const std::string identity = "crowd " + std::to_string(crowd.size());
        return crowd.emplace_back(server.port(), "127.0.0.1", "127.0.3." + std::to_string(address))
            .signsIn(identity);
    };
    const int free = kRoom - static_cast<int>(school.size());
    for (int i = 0; i < free; ++i)
        ASSERT_TRUE(arrive(i / kEach + 1));
    const int lastAddress = (free - 1) / kEach + 1;
    SocketPlayer* const goers[] = {&firstInHall, &secondInHall, &betweenGames};
    const auto schoolEnded = [&] { return std::ranges::count_if(school, &SocketPlayer::hasEnded); };
    for (int gone = 1; SocketPlayer* const goer : goers) {
        EXPECT_TRUE(arrive(lastAddress));
        EXPECT_TRUE(eventually([&] { return schoolEnded() >= gone; }));
        EXPECT_EQ(schoolEnded(), gone++);
        EXPECT_TRUE(goer->hasEnded()) << "the school's players went in another order";
    }
    EXPECT_TRUE(arrive(lastAddress)) << "a newcomer for whom only players in games could make room";
    EXPECT_FALSE(arrive(lastAddress)) << "a newcomer from an address that holds as much as the others";
    EXPECT_TRUE(arrive(lastAddress + 1)) << "a newcomer from a new address";
    // The one refused, and the one that made room.
    const auto crowdEnded = [&] { return std::ranges::count_if(crowd, &SocketPlayer::hasEnded); };
    EXPECT_TRUE(eventually([&] { return crowdEnded() >= 2; }));
    EXPECT_EQ(crowdEnded(), 2);
    for (SocketPlayer* const player : playing) {
        ASSERT_FALSE(player->hasEnded()) << "a player in a game was cut";
        EXPECT_EQ(static_cast<int>(player->ask<UerInformation>(GetDataForSever()).ibean()),
                  config.startingCoins);
    }
    ASSERT_NO_THROW(playing[0]->playToEnd()) << "the player who pays did not get his result";
    EXPECT_TRUE(eventually([&] { return playing[0]->hasEnded(); }));
    EXPECT_EQ(schoolEnded(), std::ssize(goers) + 1);
}

// A school behind one address holds the most of a full server, three to a table, and all of it says ready at
// once; newcomers from new addresses come while the deals are due. A player whom the server lets go for one
// of them leaves his table there and then, as if he had left himself: his mates are dealt in with a computer
// player, and nobody is booked an escape.
TEST_F(OpenFilesTest, APlayerLetGoAsHisDealIsDueIsBookedNoEscape) {
    constexpr int kSchool = kRoom - 2;
    constexpr int kNewcomers = 3;
    const practice::Config config = forGames();
    std::optional<ServerUnderLimit> server(std::in_place, config, kFiles, std::nullopt);
    const uint16_t port = server->port();
    std::list<SocketPlayer> school;
    for (int i = 0; i < kSchool; ++i) {
        SocketPlayer& player = school.emplace_back(port, "127.0.0.1", "127.0.0.70");
        ASSERT_TRUE(player.signsIn("pupil " + std::to_string(i)));
        player.enter(0);
    }
    std::list<SocketPlayer> others;
    for (int i = 0; i < kRoom - kSchool; ++i)
        ASSERT_TRUE(others.emplace_back(port, "127.0.0.1", "127.0.1." + std::to_string(i + 1))
                        .signsIn("other " + std::to_string(i)));

    for (SocketPlayer& player : school)
        player.ready();
    std::list<SocketPlayer> newcomers;
    for (int i = 0; i < kNewcomers; ++i)
        newcomers.emplace_back(port, "127.0.0.1", "127.0.2." + std::to_string(i + 1));
    for (int i = 0; SocketPlayer & newcomer : newcomers)
        EXPECT_TRUE(newcomer.signsIn("newcomer " + std::to_string(i++)));

    int letGo = 0;
    for (SocketPlayer& player : school) {
        try {
            player.await<SGameStart>();
            EXPECT_EQ(player.ask<UerInformation>(GetDataForSever()).ibean(), config.startingCoins);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(player.hasEnded());
            ++letGo;
        }
    }
    EXPECT_GT(letGo, 0) << "nobody was between games when the newcomers came";
    server.reset();
    practice::Accounts accounts(folder.path(), config.startingCoins);
    for (int i = 0; i < kSchool; ++i)
        EXPECT_EQ(accounts.find("pupil " + std::to_string(i))->coins, config.startingCoins)
            << "pupil " << i << " or a mate of his was booked an escape";
}

// 127.0.0.2 has two players, each in a game with computer players, on a server that one-place addresses fill
// with players in the hall, so a newcomer gets in above the limit on its debt. One of the two signs out in
// mid-game, and his connection waits to sign in again: the longest waiting, so the next newcomer, from a new
// address, takes its place. That pays the debt, for 127.0.0.2 would otherwise owe all that it holds, and its
// last player would be called away after his game.
TEST_F(OpenFilesTest, AnAddressNeverOwesAllThatItHolds) {
    const ServerUnderLimit server(forGames(), kFiles, std::nullopt);
    std::list<SocketPlayer> debtor;
    for (const char* identity : {"signs out", "plays on"}) {
        SocketPlayer& player = debtor.emplace_back(server.port(), "127.0.0.1", "127.0.0.2");
        ASSERT_TRUE(player.signsIn(identity));
        player.enter(0);
        player.ready();
        player.await<SGameStart>();
    }
    std::list<SocketPlayer> inHall;
    for (int i = 0; i < kRoom - 2; ++i)
        ASSERT_TRUE(inHall.emplace_back(server.port(), "127.0.0.1", "127.0.1." + std::to_string(i + 1))
                        .signsIn("in the hall " + std::to_string(i)));
    SocketPlayer lentTo(server.port(), "127.0.0.1", "127.0.2.1");
    ASSERT_TRUE(lentTo.signsIn("lent a place"));

    SocketPlayer& signsOut = debtor.front();
    signsOut.send(CLogout());
    // Answered only once the server has heard the sign-out.
    unread(signsOut);
    SocketPlayer newcomer(server.port(), "127.0.0.1", "127.0.2.2");
    EXPECT_TRUE(newcomer.signsIn("newcomer"));
    EXPECT_TRUE(eventually([&] { return signsOut.hasEnded(); })) << "the longest waiting made room";

    SocketPlayer& playsOn = debtor.back();
    ASSERT_NO_THROW(playsOn.playToEnd());
    EXPECT_TRUE(playsOn.answers()) << "the address's last player was called away after his game";
}

// One machine, 127.0.0.2, holds every place of a server under 100 files with players in the middle of games,
// three to a table, but at the first table two of them play with a player from 127.0.0.4. Nobody moves until
// the test has the first table play its game to the end.
class OpenFilesParkedCrowdTest : public OpenFilesTest {
protected:
    // The game opens its result panel about 3 s after the last play.
    static constexpr auto kPanelOpens = 3s;

    void SetUp() override {
        OpenFilesTest::SetUp();
        if (IsSkipped())
            return;
        server.emplace(config, files, std::nullopt);
        for (int i = 0; i < room(); ++i) {
            const bool isHonest = i == 2;
            SocketPlayer& player = isHonest ? honest.emplace(port(), "127.0.0.1", "127.0.0.4")
                                            : crowd.emplace_back(port(), "127.0.0.1", "127.0.0.2");
            ASSERT_TRUE(player.signsIn(identity(i)));
            player.enter(0);
            everyone.push_back(&player);
        }
        firstTable = tableOf(0);
        for (SocketPlayer* player : everyone)
            player->ready();
        for (SocketPlayer* player : everyone)
            ASSERT_TRUE(player->await<SGameStart>().handcardlist_size() > 0);
    }

    static std::string identity(int index) { return "player " + std::to_string(index); }
    uint16_t port() const { return server->port(); }
    int room() const { return placesUnder(files); }
    int lent() const { return static_cast<int>(practice::limitsUnder(files).overdraft); }

    // The players at the table of the one who sat down `index`th, him among them.
    std::vector<SocketPlayer*> tableOf(int index) const {
        const auto first = everyone.begin() + index / 3 * 3;
        return {first, first + std::min<ptrdiff_t>(3, everyone.end() - first)};
    }

    // Each on a thread of its own, as they wait for one another; each gets the result.
    static void finishGame(const std::vector<SocketPlayer*>& table) {
        std::vector<std::future<void>> playing;
        for (SocketPlayer* player : table)
            playing.push_back(std::async(std::launch::async, &SocketPlayer::playToEnd, player));
        for (auto& each : playing)
            EXPECT_NO_THROW(each.get()) << "a player at the table did not get his result";
    }

    void finishFirstGame() { finishGame(firstTable); }

    bool crowdSignsInAgain() {
        SocketPlayer again(port(), "127.0.0.1", "127.0.0.2");
        return again.signsIn(identity(room()));
    }

    int crowdEnded() const { return static_cast<int>(std::ranges::count_if(crowd, &SocketPlayer::hasEnded)); }

    practice::Config config = forGames(kPanelOpens + 1s);
    int files = kFiles;
    std::optional<ServerUnderLimit> server;
    std::list<SocketPlayer> crowd;
    std::optional<SocketPlayer> honest;
    // In the order in which they sat down, three to a table.
    std::vector<SocketPlayer*> everyone;
    // The crowd's two players there, and the one from 127.0.0.4.
    std::vector<SocketPlayer*> firstTable;
};

// A newcomer from another address gets in all the same, above the limit, and the crowd owes the place. At
// the end of the first table's game, one of its two players there gets his result, keeps his connection until
// his game has opened the result panel, and then has it ended, with no escape booked. The player from
// 127.0.0.4 keeps his seat, and hears of no leaver until the table next stirs. The crowd cannot take the
// place back.
TEST_F(OpenFilesParkedCrowdTest, ANewcomerGetsInAndTheCrowdPaysThePlaceBackAtTheEndOfAGame) {
    SocketPlayer newcomer(port());
    ASSERT_TRUE(newcomer.signsIn("newcomer"));
    EXPECT_FALSE(crowdSignsInAgain()) << "while the server holds more than its capacity";

    finishFirstGame();
    const auto resultSeen = Clock::now();
    ASSERT_TRUE(eventually([&] { return firstTable[0]->hasEnded() || firstTable[1]->hasEnded(); }));
    EXPECT_GT(Clock::now() - resultSeen, kPanelOpens) << "the connection ended before the panel opened";
    const int closed = firstTable[0]->hasEnded() ? 0 : 1;
    EXPECT_TRUE(firstTable[1 - closed]->answers()) << "the crowd paid more than it owed";
    EXPECT_THAT(unread(*honest), IsEmpty());
    EXPECT_TRUE(newcomer.answers());
    EXPECT_FALSE(crowdSignsInAgain()) << "the crowd took the place back";
    EXPECT_EQ(crowdEnded(), 1) << "nobody in the middle of a game goes";

    const int shown = firstTable[closed]->table.coins[firstTable[closed]->table.seat];
    server.reset();
    practice::Accounts accounts(folder.path(), config.startingCoins);
    EXPECT_EQ(accounts.find(identity(closed))->coins, shown) << "booked otherwise than the result said";
}

// Newcomers from new addresses come close together, each connecting before the one before him has signed in.
// None of them is cut for another while a place kept above the limit is free; once they are all lent, the
// next newcomer takes the place of the connection that has waited longest, one that never signs in.
TEST_F(OpenFilesParkedCrowdTest, NewcomersInABurstTakeTheLentPlacesRatherThanEachOthers) {
    SocketPlayer silent(port(), "127.0.0.1", "127.0.2.1");
    std::list<SocketPlayer> newcomers;
    for (int i = 0; i < lent(); ++i)
        newcomers.emplace_back(port(), "127.0.0.1", "127.0.3." + std::to_string(i + 1));
    for (int i = 0; SocketPlayer & newcomer : newcomers) {
        EXPECT_TRUE(newcomer.signsIn("newcomer " + std::to_string(i))) << "newcomer " << i;
        ++i;
    }
    EXPECT_TRUE(eventually([&] { return silent.hasEnded(); }));
    EXPECT_EQ(crowdEnded(), 0);
    EXPECT_TRUE(honest->answers());
}

// Called-away players stay as long as the test runs, under a limit whose reserve has descriptors for a few of
// them beside the lent places. Once newcomers have taken the lent places, the first three tables play their
// games to the end, which calls away their crowd, as many as there are lent places, the first table's two
// first. Newcomers take those places again, and the stays keep their time for as long as the descriptors
// last; a stay may be ended at once, or never.
template <int kShortestStayHours>
class OpenFilesStayTest : public OpenFilesParkedCrowdTest {
protected:
    static constexpr int kFilesWithFewStays = 70;

    OpenFilesStayTest() {
        files = kFilesWithFewStays;
        config.timeToSeeResult = 1h;
        config.shortestStay = std::chrono::hours(kShortestStayHours);
    }

    bool arrive() {
        return newcomers.emplace_back(port()).signsIn("newcomer " + std::to_string(newcomers.size()));
    }
    void callAwayForTheLentPlaces() {
        for (int i = 0; i < lent(); ++i)
            ASSERT_TRUE(arrive()) << "newcomer " << i;
        int calledAway = 0;
        for (int table = 0; calledAway < lent(); ++table) {
            finishGame(tableOf(3 * table));
            calledAway += table == 0 ? 2 : 3;
        }
        ASSERT_EQ(calledAway, lent()) << "a player of the crowd between games, whom a newcomer would cut";
        ASSERT_EQ(crowdEnded(), 0) << "a stay ended before anyone needed its descriptor";
    }
    // What the stays may hold while the lent places are all taken again.
    int staysWithoutEnding() const {
        const practice::Limits limits = practice::limitsUnder(files);
        return static_cast<int>(limits.overdraft + limits.stays) - lent();
    }
    void takeTheDescriptorsLeft() {
        for (int i = 0; i < staysWithoutEnding(); ++i)
            ASSERT_TRUE(arrive()) << "a newcomer refused while the stays have descriptors of their own";
        EXPECT_EQ(crowdEnded(), 0) << "a stay ended while the reserve had a descriptor for the newcomer";
    }

    std::list<SocketPlayer> newcomers;
};

// Each newcomer who comes once the descriptors are taken ends the stay that has lasted longest, the first
// table's before the second's, and only that, until every place kept above the limit is lent again.
using OpenFilesLongStayTest = OpenFilesStayTest<0>;

TEST_F(OpenFilesLongStayTest, ANewcomerEndsTheStayOfTheCalledAwayPlayerWhoHasStayedLongest) {
    ASSERT_NO_FATAL_FAILURE(callAwayForTheLentPlaces());
    ASSERT_NO_FATAL_FAILURE(takeTheDescriptorsLeft());
    const std::vector<SocketPlayer*> stayers[] = {{firstTable[0], firstTable[1]}, tableOf(3)};
    const auto ended = [](const std::vector<SocketPlayer*>& players) {
        return static_cast<int>(std::ranges::count_if(players, &SocketPlayer::hasEnded));
    };
    const int ending = lent() - staysWithoutEnding();
    ASSERT_GE(ending, 3) << "too few descriptors to end stays of both tables";
    for (int gone = 1; gone <= ending; ++gone) {
        ASSERT_TRUE(arrive()) << "a newcomer refused while a lent place is free";
        ASSERT_TRUE(eventually([&] { return crowdEnded() >= gone; }));
        const int fromFirst = std::min(gone, static_cast<int>(stayers[0].size()));
        EXPECT_EQ(ended(stayers[0]), fromFirst) << "the longest stays end first";
        EXPECT_EQ(ended(stayers[1]), gone - fromFirst) << "the longest stays end first";
        EXPECT_EQ(crowdEnded(), gone) << "one stay ends for each newcomer, and nobody else goes";
    }
    EXPECT_TRUE(honest->answers());
    for (SocketPlayer& newcomer : newcomers)
        EXPECT_TRUE(newcomer.answers()) << "a newcomer was cut";
    EXPECT_FALSE(arrive()) << "a newcomer let in when every place kept above the limit is lent";
    EXPECT_EQ(crowdEnded(), ending) << "a stay ended for a newcomer who was refused";
}

// A stay that has not lasted the shortest stay is left alone, for its player may not have seen his result
// yet, and the newcomer is refused.
using OpenFilesYoungStayTest = OpenFilesStayTest<1>;

TEST_F(OpenFilesYoungStayTest, ANewcomerLeavesAStayShorterThanTheShortestAlone) {
    ASSERT_NO_FATAL_FAILURE(callAwayForTheLentPlaces());
    ASSERT_NO_FATAL_FAILURE(takeTheDescriptorsLeft());
    EXPECT_FALSE(arrive());
    EXPECT_EQ(crowdEnded(), 0);
}

// The crowd owes nothing once the place lent is back, whoever gives a place up: nobody is closed at the end
// of the first table's game, nor at the end of the game that a crowd's player leaves.
class OpenFilesGivenBackTest : public OpenFilesParkedCrowdTest, public WithParamInterface<bool> {};

TEST_P(OpenFilesGivenBackTest, NobodyIsClosedAtTheEndOfAGame) {
    SocketPlayer newcomer(port());
    ASSERT_TRUE(newcomer.signsIn("newcomer"));
    std::vector<SocketPlayer*> kept = firstTable;
    if (GetParam()) {
        newcomer.disconnect();
    } else {
        // Mid-game: an escape of his own, which ends his table mates' game.
        SocketPlayer& leaver = crowd.back();
        leaver.disconnect();
        for (SocketPlayer* mate : tableOf(room() - 1))
            if (mate != &leaver) {
                EXPECT_EQ(mate->await<CSLeaveRoom>().other(), "Bad");
                kept.push_back(mate);
            }
    }
    finishFirstGame();
    for (SocketPlayer* player : kept)
        EXPECT_TRUE(player->answers()) << "a player was closed after his game";
}

INSTANTIATE_TEST_SUITE_P(Leaver, OpenFilesGivenBackTest, Bool(), [](const auto& info) {
    return std::string(info.param ? "TheNewcomer" : "APlayerOfTheCrowd");
});

TEST_F(OpenFilesTest, AcceptingMakesRoomWhenTheProcessHasUsedUpItsDescriptors) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizers' own checks need a free descriptor, and report false faults without one";
#endif
#endif
    signInPastIdleConnections(100, 100);
    signInPastACrowdFromOneAddress(100, 100);
}

} // namespace
