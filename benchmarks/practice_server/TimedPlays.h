#pragma once

#include "support/SocketPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

using Milliseconds = std::chrono::duration<double, std::milli>;

// Plays that many games at the player's table, and returns how long each play waited for its verdict.
inline std::vector<Milliseconds> timedPlays(SocketPlayer& player, int games) {
    std::vector<Milliseconds> waits;
    const auto playsOrEnds = [&] {
        return !player.game.running || (player.isOwnTurn() && player.game.landlord >= 0);
    };
    for (int game = 0; game < games; ++game) {
        player.ready();
        // Whoever has lost everything is sent away instead of being dealt to.
        player.playUntil([&] { return player.game.running || player.table.sentAway; });
        for (player.playUntil(playsOrEnds); player.game.running; player.playUntil(playsOrEnds)) {
            const auto cards = player.suggestedPlay();
            const auto sent = std::chrono::steady_clock::now();
            if (!player.play(cards))
                throw std::runtime_error("the server refused a legal play");
            waits.push_back(std::chrono::steady_clock::now() - sent);
        }
    }
    return waits;
}

// The number of plays, and the median and the 99th percentile of their waits.
inline void countWaits(benchmark::State& state, std::vector<Milliseconds> waits) {
    std::ranges::sort(waits);
    state.counters["plays"] = static_cast<double>(waits.size());
    state.counters["median_ms"] = waits[waits.size() / 2].count();
    state.counters["p99_ms"] = waits[waits.size() * 99 / 100].count();
}

// The median and the longest of the waits, for a few dozen of them, where a percentile would mean little.
inline void countMedianAndLongest(benchmark::State& state, std::vector<Milliseconds> waits) {
    std::ranges::sort(waits);
    state.counters["median_ms"] = waits[waits.size() / 2].count();
    state.counters["max_ms"] = waits.back().count();
}
