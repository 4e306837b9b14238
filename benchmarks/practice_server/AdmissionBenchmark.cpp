#include "KnownAccounts.h"
#include "OpenFiles.h"
#include "ServerBenchmark.h"
#include "TrialRun.h"
#include "practice_server/Accounts.h"
#include "practice_server/Limits.h"
#include "support/ServerProgram.h"
#include "support/SocketPlayer.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

namespace {

int placesUnder(int openFiles) {
    return static_cast<int>(practice::limitsUnder(openFiles).capacity);
}

// Three players to an address, from 127.0.1.1 on, as households and small offices are.
std::string householdAddress(int player) {
    const int household = player / 3;
    return "127.0." + std::to_string(1 + household / 250) + "." + std::to_string(1 + household % 250);
}

// How long after connecting a far player signs in.
constexpr std::chrono::milliseconds kFarSignIn(250);

// A player of the crowd that fills the server from 127.0.0.2, seated in the first room. False, and the
// benchmark skipped, when the server would not let him in.
bool seatCrowdPlayer(benchmark::State& state, SocketPlayer& player, const std::string& identity) {
    if (!player.signsIn(identity)) {
        state.SkipWithError("the crowd could not fill the server");
        return false;
    }
    player.enter(0);
    return true;
}

int ended(const std::list<SocketPlayer>& players) {
    return static_cast<int>(std::ranges::count_if(players, &SocketPlayer::hasEnded));
}

// The real program is full: households of three hold all its places but those of 127.0.0.2, which has signed
// in identities of its own, each on a connection. It then churns: a new connection signs in again with one of
// them, waits for the reply, and the next begins. Newcomers from 127.0.0.1 sign in a quarter of a second
// after connecting, as a far player does, one after the other, and stay. Aims: every newcomer let in, and
// nobody of the households cut.
void churningAddress(benchmark::State& state) {
    const auto openFiles = static_cast<int>(state.range(0));
    const auto churnerHeld = static_cast<int>(state.range(1));
    const auto newcomerCount = static_cast<int>(state.range(2));
    const int households = placesUnder(openFiles) - churnerHeld;
    if (!mayOpen(state, 2 * static_cast<rlim_t>(openFiles)))
        return;
    const TemporaryFolder folder;
    const auto known = [](int index) { return "churner " + std::to_string(index); };
    makeAccounts(folder.path(), "churner", churnerHeld);
    ServerProgram server({"--port", "0", "--data-dir", folder.path()}, openFiles);
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    std::list<SocketPlayer> others;
    for (int i = 0; i < households; ++i)
        others.emplace_back(server.port(), "127.0.0.1", householdAddress(i))
            .signsIn("household " + std::to_string(i));
    // The churner's connection for each of its identities.
    std::vector<std::unique_ptr<SocketPlayer>> churner(churnerHeld);
    int churnerSignedIn = 0;
    for (int i = 0; i < churnerHeld; ++i) {
        churner[i] = std::make_unique<SocketPlayer>(server.port(), "127.0.0.1", "127.0.0.2");
        churnerSignedIn += churner[i]->signsIn(known(i));
    }

    std::atomic<bool> isChurning = true;
    int churned = 0;
    int churnLetIn = 0;
    int churnUnconnected = 0;
    int newcomersLetIn = 0;
    std::list<SocketPlayer> newcomers;
    for (auto _ : state) {
        const std::jthread churn([&] {
            for (int i = 0; isChurning; ++i) {
                std::unique_ptr<SocketPlayer> connection;
                try {
                    connection = std::make_unique<SocketPlayer>(server.port(), "127.0.0.1", "127.0.0.2");
                } catch (const std::system_error&) {
                    // This machine has no port free for it at the moment.
                    ++churnUnconnected;
                    continue;
                }
                ++churned;
                // The older connection of that identity is closed by a sign-in that goes through.
                if (connection->signsIn(known(i % churnerHeld)))
                    ++churnLetIn, churner[i % churnerHeld] = std::move(connection);
            }
        });
        for (int i = 0; i < newcomerCount; ++i) {
            SocketPlayer& newcomer = newcomers.emplace_back(server.port());
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            newcomersLetIn += newcomer.signsIn("newcomer " + std::to_string(i));
        }
        isChurning = false;
    }

    state.counters["places"] = households + churnerSignedIn;
    state.counters["newcomers"] = newcomerCount;
    state.counters["newcomers_let_in"] = newcomersLetIn;
    state.counters["newcomers_kept"] = static_cast<double>(
        std::ranges::count_if(newcomers, [](SocketPlayer& one) { return one.answers(); }));
    state.counters["households_cut"] = ended(others);
    state.counters["churn_connections"] = churned;
    state.counters["churn_let_in"] = churnLetIn;
    state.counters["churn_unconnected"] = churnUnconnected;
    server.finish(SIGTERM);
    log.get();
}
SERVER_BENCHMARK(churningAddress)
    ->ArgNames({"open_files", "churner_holds", "newcomers"})
    ->Args({128, 20, 4})
    ->Apply([](Registration* full) {
        addFullSizeCases(full, {{1024, 50, 20}, {1024, 959, 20}});
    })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A school behind 127.0.0.70 is in the middle of games, three to a table, when a crowd from other addresses,
// 26 from each with new identities, signs in to the full server one by one, its addresses in turn. Then the
// school plays its games to the end. Aims: nobody of the school cut in a game and no coins of theirs booked;
// the crowd makes room among itself, or is let in above the limit on the school's debt, or is refused; at
// the end of the games, the school gives back what it owes, no more than brings it down to the crowd's
// addresses, and nobody is booked other coins than his result.
void crowdAroundASchool(benchmark::State& state) {
    constexpr int kEachAddress = 26;
    const auto openFiles = static_cast<int>(state.range(0));
    const auto schoolSize = static_cast<int>(state.range(1));
    const auto crowdAddresses = static_cast<int>(state.range(2));
    if (!mayOpen(state, 2 * static_cast<rlim_t>(schoolSize + crowdAddresses * kEachAddress)))
        return;
    const TemporaryFolder folder;
    const auto pupil = [](int index) { return "pupil " + std::to_string(index); };
    ServerProgram server({"--port", "0", "--data-dir", folder.path(), "--think-ms", "0"}, openFiles);
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    std::list<SocketPlayer> school;
    for (int i = 0; i < schoolSize; ++i) {
        SocketPlayer& player = school.emplace_back(server.port(), "127.0.0.1", "127.0.0.70");
        player.signIn(pupil(i));
        player.enter(0);
    }
    for (SocketPlayer& player : school)
        player.ready();
    for (SocketPlayer& player : school)
        player.await<SGameStart>();

    std::list<SocketPlayer> crowd;
    int crowdLetIn = 0;
    std::chrono::duration<double> signingIn{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < crowdAddresses * kEachAddress; ++i)
            crowdLetIn += crowd
                              .emplace_back(server.port(), "127.0.0.1",
                                            "127.0.3." + std::to_string(1 + i % crowdAddresses))
                              .signsIn("crowd " + std::to_string(i));
        signingIn = std::chrono::steady_clock::now() - start;
    }

    const int cut = ended(school);
    const int crowdKept = static_cast<int>(crowd.size()) - ended(crowd);
    // A player's first bid runs out after 20 s, so the games are all still under way.
    int64_t coinsBooked = 0;
    int playing = 0;
    for (SocketPlayer& player : school) {
        try {
            const auto record = player.ask<UerInformation>(GetDataForSever());
            coinsBooked += std::abs(static_cast<int>(record.ibean()) - kStartingCoins);
            playing += player.game.running;
        } catch (const std::runtime_error&) {
            // Cut.
        }
    }
    std::vector<std::future<bool>> finishing;
    for (SocketPlayer& player : school)
        finishing.push_back(std::async(std::launch::async, [&player] {
            try {
                player.playToEnd();
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        }));
    const int results =
        static_cast<int>(std::ranges::count_if(finishing, [](auto& one) { return one.get(); }));
    const int closedAfterGame = static_cast<int>(
        std::ranges::count_if(school, [](SocketPlayer& one) { return !one.game.running && !one.answers(); }));
    std::vector<int> shown;
    for (SocketPlayer& player : school)
        shown.push_back(player.table.coins[player.table.seat]);
    server.finish(SIGTERM);
    log.get();
    int coinsDiffer = 0;
    practice::Accounts accounts(folder.path(), kStartingCoins);
    for (int i = 0; i < schoolSize; ++i)
        coinsDiffer += accounts.find(pupil(i)).value().coins != shown[i];

    state.counters["school"] = schoolSize;
    state.counters["school_cut"] = cut;
    state.counters["school_still_playing"] = playing;
    state.counters["school_coins_booked"] = static_cast<double>(coinsBooked);
    state.counters["school_results"] = results;
    state.counters["school_closed_after_game"] = closedAfterGame;
    state.counters["school_coins_differ_from_results"] = coinsDiffer;
    state.counters["crowd"] = static_cast<double>(crowd.size());
    state.counters["crowd_let_in"] = crowdLetIn;
    state.counters["crowd_kept"] = crowdKept;
    state.counters["crowd_signing_in_s"] = signingIn.count();
}
SERVER_BENCHMARK(crowdAroundASchool)
    ->ArgNames({"open_files", "school", "crowd_addresses"})
    ->Args({128, 6, 3})
    ->Apply([](Registration* full) {
        addFullSizeCases(full, {{1024, 30, 40}});
    })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// The real program is full: 127.0.0.2 holds every place with known identities, three to a table, and all of
// them say ready at once. Newcomers from addresses of their own come a few milliseconds apart, so that the
// burst straddles the end of the tables' pause before the deal, and each signs in a quarter of a second after
// connecting, as a far player does, when those after him have connected too.
// Aims: at least as many newcomers let in as there are places lent above the capacity, none of them cut for
// another, and none of the crowd booked an escape: those let go for a newcomer were between games.
void burstAtTheDeal(benchmark::State& state) {
    const auto openFiles = static_cast<int>(state.range(0));
    const auto newcomerCount = static_cast<int>(state.range(1));
    const std::chrono::microseconds apart(state.range(2));
    const int places = placesUnder(openFiles);
    if (!mayOpen(state, 2 * static_cast<rlim_t>(openFiles)))
        return;
    const TemporaryFolder folder;
    makeAccounts(folder.path(), "seated", places);
    // The pause before a deal, which the server takes as it would for its players.
    const auto pause = std::chrono::milliseconds(practice::Config{}.thinkTime);
    ServerProgram server({"--port", "0", "--data-dir", folder.path()}, openFiles);
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    std::list<SocketPlayer> crowd;
    for (int i = 0; i < places; ++i)
        if (!seatCrowdPlayer(state, crowd.emplace_back(server.port(), "127.0.0.1", "127.0.0.2"),
                             "seated " + std::to_string(i)))
            return;

    std::list<SocketPlayer> newcomers;
    std::vector<char> letIn(newcomerCount);
    for (auto _ : state) {
        const auto readyAt = Clock::now();
        for (SocketPlayer& player : crowd)
            player.ready();
        const auto first = readyAt + pause - apart * newcomerCount / 2;
        std::vector<std::jthread> coming;
        for (int i = 0; i < newcomerCount; ++i) {
            std::this_thread::sleep_until(first + apart * i);
            SocketPlayer& newcomer = newcomers.emplace_back(server.port(), "127.0.0.1",
                                                            "127.0." + std::to_string(10 + i / 250) + "." +
                                                                std::to_string(1 + i % 250));
            coming.emplace_back([&newcomer, &letIn, i] {
                std::this_thread::sleep_for(kFarSignIn);
                letIn[i] = newcomer.signsIn("newcomer " + std::to_string(i));
            });
        }
    }

    int dealt = 0;
    for (SocketPlayer& player : crowd) {
        try {
            player.await<SGameStart>();
            ++dealt;
        } catch (const std::runtime_error&) {
            // Let go for a newcomer.
        }
    }
    const int cut =
        static_cast<int>(std::ranges::count_if(newcomers, [&](SocketPlayer& one) { return !one.answers(); }));
    server.finish(SIGTERM);
    log.get();
    int coinsBooked = 0;
    practice::Accounts accounts(folder.path(), kStartingCoins);
    for (int i = 0; i < places; ++i)
        coinsBooked += accounts.find("seated " + std::to_string(i)).value().coins != kStartingCoins;
    const int admitted = static_cast<int>(std::ranges::count(letIn, 1));

    state.counters["places"] = places;
    state.counters["lent_places"] = static_cast<double>(practice::limitsUnder(openFiles).overdraft);
    state.counters["newcomers"] = newcomerCount;
    state.counters["newcomers_let_in"] = admitted;
    state.counters["newcomers_let_in_then_cut"] = cut - (newcomerCount - admitted);
    state.counters["crowd_let_go"] = places - dealt;
    state.counters["crowd_booked_coins"] = coinsBooked;
}
SERVER_BENCHMARK(burstAtTheDeal)
    ->ArgNames({"open_files", "newcomers", "apart_us"})
    ->Args({128, 6, 3500})
    ->Apply([](Registration* full) {
        addFullSizeCases(full, {{1024, 24, 3500}});
    })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A player of a crowd that stays at its table and in its games: he says ready as soon as a game has ended,
// and takes `pace` over each of his moves.
struct ParkedPlayer {
    std::unique_ptr<SocketPlayer> player;
    std::string identity;
    std::vector<std::chrono::duration<double>> games;
    // When the server ended his connection, whether he was in a game, and the coins that his panel showed.
    std::optional<Clock::time_point> closedAt;
    bool closedInGame = false;
    // When his last game ended, and whether he was called away at its end: then he kept his connection until
    // it was closed, and he is not told of his readiness for the next game.
    Clock::time_point lastGameOver;
    bool wasCalledAway = false;
    int shownCoins = 0;
    // A connection of the crowd's that the server let in once he had been closed.
    bool cameBack = false;

    void play(uint16_t port, std::chrono::milliseconds pace, const std::atomic<bool>& isStopping,
              std::atomic<int>& dealt) {
        SocketPlayer& own = *player;
        try {
            for (bool isFirst = true; !own.table.sentAway; isFirst = false) {
                own.ready();
                wasCalledAway = !isFirst;
                while (static_cast<int>(own.await<SInSeat>().iseat()) != own.table.seat)
                    continue;
                wasCalledAway = false;
                own.await<SGameStart>();
                const auto dealtAt = Clock::now();
                dealt += isFirst;
                for (;;) {
                    own.playUntil([&] { return !own.game.running || own.isOwnTurn(); });
                    if (!own.game.running)
                        break;
                    std::this_thread::sleep_for(pace);
                    own.playUntil([&] { return !own.isOwnTurn(); });
                }
                lastGameOver = Clock::now();
                games.emplace_back(lastGameOver - dealtAt);
            }
        } catch (const std::runtime_error&) {
            if (isStopping || !own.hasEnded())
                return;
            closedAt = Clock::now();
            closedInGame = own.game.running;
            // Sent away for want of coins, he too is not told of his readiness.
            wasCalledAway = wasCalledAway && !own.table.sentAway;
            shownCoins = own.table.coins[own.table.seat];
            // As a churner would, at once. Nothing may throw out of his thread, which would end the program:
            // the server may have been stopped since he looked, and refuse the connection.
            try {
                SocketPlayer again(port, "127.0.0.1", "127.0.0.2");
                cameBack = again.signsIn(identity);
            } catch (const std::system_error&) {
                // He does not come back.
            }
        }
    }
};

// The real program is full: 127.0.0.2 holds every place with known identities, three to a table, and keeps
// them in games, moving slowly, with only the deal's pause between games. Newcomers from 127.0.0.1 sign in a
// quarter of a second after connecting, one after the other, and stay; those refused try again once the crowd
// has given its places back. Aims: newcomers let in at once up to the places lent above the capacity, each of
// them paid back by one of the crowd at the end of his game, nobody closed in a game, nobody booked other
// coins than his result, and none of the crowd's places taken back. With quicker moves, games end while
// newcomers still come, and those called away keep their connections for a while: the stays are how long they
// kept them after their games, and the game opens its result panel about 3 s after the last play.
void parkedCrowd(benchmark::State& state) {
    const auto openFiles = static_cast<int>(state.range(0));
    const auto newcomerCount = static_cast<int>(state.range(1));
    const std::chrono::milliseconds pace(state.range(2));
    const int places = placesUnder(openFiles);
    if (!mayOpen(state, 2 * static_cast<rlim_t>(openFiles)))
        return;
    const TemporaryFolder folder;
    std::vector<ParkedPlayer> crowd(places);
    {
        practice::Accounts accounts(folder.path(), kStartingCoins);
        for (int i = 0; i < places; ++i)
            accounts.findOrCreate(crowd[i].identity = "parked " + std::to_string(i));
    }
    ServerProgram server({"--port", "0", "--data-dir", folder.path()}, openFiles);
    auto log = std::async(std::launch::async, [&] { return server.readAll(); });
    for (ParkedPlayer& parked : crowd) {
        parked.player = std::make_unique<SocketPlayer>(server.port(), "127.0.0.1", "127.0.0.2");
        if (!seatCrowdPlayer(state, *parked.player, parked.identity))
            return;
    }
    std::atomic<bool> isStopping = false;
    std::atomic<int> dealt = 0;
    std::vector<std::jthread> playing;
    for (ParkedPlayer& parked : crowd)
        playing.emplace_back([&] { parked.play(server.port(), pace, isStopping, dealt); });
    for (const auto giveUp = Clock::now() + std::chrono::minutes(1); dealt < places && Clock::now() < giveUp;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::list<SocketPlayer> newcomers;
    int letIn = 0;
    int letInOnRetry = 0;
    const auto start = Clock::now();
    const auto closed = [&] {
        return std::ranges::count_if(crowd, [](const ParkedPlayer& one) { return one.closedAt.has_value(); });
    };
    // Every newcomer let in holds a place that the crowd owes.
    const auto awaitPayments = [&] {
        for (const auto giveUp = Clock::now() + std::chrono::minutes(5);
             closed() < letIn + letInOnRetry && Clock::now() < giveUp;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    for (auto _ : state) {
        std::vector<int> refused;
        for (int i = 0; i < newcomerCount; ++i) {
            SocketPlayer& newcomer = newcomers.emplace_back(server.port());
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (newcomer.signsIn("newcomer " + std::to_string(i)))
                ++letIn;
            else
                refused.push_back(i);
        }
        awaitPayments();
        for (const int i : refused) {
            SocketPlayer& newcomer = newcomers.emplace_back(server.port());
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            letInOnRetry += newcomer.signsIn("newcomer " + std::to_string(i));
        }
        awaitPayments();
    }

    const auto kept = std::ranges::count_if(newcomers, [](SocketPlayer& one) { return one.answers(); });
    isStopping = true;
    server.finish(SIGTERM);
    log.get();
    playing.clear();
    practice::Accounts accounts(folder.path(), kStartingCoins);
    std::vector<double> closedAfter;
    int closedInGame = 0;
    int coinsDiffer = 0;
    int cameBack = 0;
    std::vector<double> games;
    std::vector<double> stays;
    for (const ParkedPlayer& parked : crowd) {
        for (const auto game : parked.games)
            games.push_back(game.count());
        if (!parked.closedAt)
            continue;
        closedAfter.push_back(std::chrono::duration<double>(*parked.closedAt - start).count());
        closedInGame += parked.closedInGame;
        coinsDiffer += accounts.find(parked.identity).value().coins != parked.shownCoins;
        cameBack += parked.cameBack;
        if (parked.wasCalledAway)
            stays.push_back(std::chrono::duration<double>(*parked.closedAt - parked.lastGameOver).count());
    }
    std::ranges::sort(closedAfter);
    std::ranges::sort(stays);
    std::ranges::sort(games);

    state.counters["places"] = places;
    state.counters["newcomers"] = newcomerCount;
    state.counters["newcomers_let_in"] = letIn;
    state.counters["newcomers_let_in_on_retry"] = letInOnRetry;
    state.counters["newcomers_kept"] = static_cast<double>(kept);
    state.counters["crowd_closed"] = static_cast<double>(closedAfter.size());
    state.counters["crowd_closed_in_game"] = closedInGame;
    state.counters["crowd_closed_coins_differ"] = coinsDiffer;
    state.counters["crowd_came_back"] = cameBack;
    state.counters["first_closed_s"] = closedAfter.empty() ? -1 : closedAfter.front();
    state.counters["last_closed_s"] = closedAfter.empty() ? -1 : closedAfter.back();
    state.counters["median_game_s"] = games.empty() ? -1 : games[games.size() / 2];
    state.counters["stays"] = static_cast<double>(stays.size());
    state.counters["shortest_stay_s"] = stays.empty() ? -1 : stays.front();
    state.counters["stays_under_3s"] =
        static_cast<double>(std::ranges::count_if(stays, [](double stay) { return stay < 3; }));
}
SERVER_BENCHMARK(parkedCrowd)
    ->ArgNames({"open_files", "newcomers", "move_ms"})
    ->Args({128, 4, 50})
    ->Apply([](Registration* full) {
        addFullSizeCases(full, {{1024, 20, 500}, {1024, 40, 100}, {1024, 40, 150}});
    })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
