#pragma once

#include "practice_server/Pace.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace practice {

using Log = std::function<void(const std::string& line)>;

// Time for a player called away after his game to see his result: the game opens its result panel about 3 s
// after the last play, and would show the end of the connection over it.
inline constexpr std::chrono::seconds kTimeToSeeResult{10};

void logToStandardError(const std::string& line);

struct Config {
    std::string address = "127.0.0.1";
    // 0 takes any free port.
    uint16_t port = 0;
    // Holds the accounts; made when it is missing.
    std::filesystem::path dataDir;

    // A connection that has not signed in within this time is closed.
    std::chrono::milliseconds signInDeadline{10'000};
    // How a peer that has fallen silent, as a machine that slept or lost its network does, is found out:
    // after `idle` without a word from it the system asks it every `interval`, and gives up after `probes`
    // unanswered questions, 50 s in all. What the server sends ends the connection too if it goes that long
    // unacknowledged.
    struct KeepAlive {
        std::chrono::seconds idle{20};
        std::chrono::seconds interval{5};
        int probes = 6;

        std::chrono::seconds patience() const { return idle + interval * probes; }
    } keepAlive;

    // The pause before a deal and before each move of a computer player.
    std::chrono::milliseconds thinkTime{1000};
    // How long a person may stay silent before the server moves for them. A client's own clock answers a bid
    // after 11 s and plays after 33 s, so these only catch one that has stopped running. After two such turns
    // in a row the server bids and plays for the person as for a computer player, after `thinkTime`, for the
    // rest of the game or until he bids or plays again.
    std::chrono::milliseconds bidTimeout{20'000};
    std::chrono::milliseconds playTimeout{40'000};
    // How long a player whom the server calls away after his game keeps his connection, unless he closes it
    // first. His place is free at once; only the descriptor waits.
    std::chrono::milliseconds timeToSeeResult = kTimeToSeeResult;
    // How long such a player keeps his connection at least, when a newcomer needs its descriptor: the game
    // opens its result panel about 3 s after the result, and he has it before him for a while then.
    std::chrono::milliseconds shortestStay = kTimeToSeeResult / 2;

    // Each person's chats and his withdrawals of readiness are passed on to the others at his table at this
    // rate, and so are the arrivals at a table; what comes faster is dropped (an arrival is shown to another
    // table). A flood would otherwise fill the others' connections until the server dropped them for not
    // reading. A person taps no faster than this, and the game's own client chats at most once in two
    // seconds, when the last bubble has gone.
    Rate relayRate{.burst = 3, .interval = std::chrono::milliseconds(1000)};

    // The new identities, and so the new accounts, that one address may bring: enough at once for a family or
    // a class behind one address, then three a minute, so that no machine can grow the accounts without
    // bound. A known identity is never held back. The addresses are counted in at most `maxCountedOrigins`
    // records at a time; while all of them are within their burst, no new accounts are made at all.
    Rate newAccountRate{.burst = 50, .interval = std::chrono::seconds(20)};
    size_t maxCountedOrigins = 10'000;

    // The log's lines, one for each connection closed or refused, at a few a second; the count of those left
    // out is written every second. A flood of connections would otherwise fill the disk with them.
    Rate logRate{.burst = 5, .interval = std::chrono::milliseconds(200)};

    int startingCoins = 5000;
    // Makes the sequence of deals repeatable.
    std::optional<uint32_t> shuffleSeed;
    // Called on the server's thread.
    Log log = logToStandardError;
};

} // namespace practice
