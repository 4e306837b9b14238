#pragma once

#include "practice_server/PracticeServer.h"
#include "support/LobbyGame.h"
#include "support/TablePlayer.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>

// A number from the environment, by which a long run is asked for.
inline unsigned setting(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : otherwise;
}

// The whole application with a practice server whose computer players answer at once.
struct WholeGame {
    WholeGame(std::uint32_t seed, int startingCoins)
        : server({.dataDir = folder.path(),
                  .thinkTime = {},
                  .bidTimeout = std::chrono::hours(1),
                  .playTimeout = std::chrono::hours(1),
                  .startingCoins = startingCoins,
                  .shuffleSeed = seed,
                  .log = [](const std::string&) {}}) {}

    // Lets the game's clock run, and the server answer, until the condition holds. False if it has not after
    // a minute of real time.
    bool liveUntil(const std::function<bool()>& condition) {
        return game.waitUntil([&] { return game.advanceUntil(condition, 0.1f); });
    }

    TemporaryFolder folder;
    practice::PracticeServer server;
    support::LobbyGame game;
    support::TablePlayer player{game};
};
