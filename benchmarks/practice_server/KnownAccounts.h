#pragma once

#include "practice_server/Accounts.h"
#include "practice_server/Config.h"

#include <filesystem>
#include <string>

// What the server gives a new account when it is started as the benchmarks start it.
inline const int kStartingCoins = practice::Config{}.startingCoins;

// Accounts for "<prefix> 0" and on, as if they had signed in before: one address may bring only so many new
// ones at a time.
inline void makeAccounts(const std::filesystem::path& folder, const std::string& prefix, int count) {
    practice::Accounts accounts(folder, kStartingCoins);
    for (int i = 0; i < count; ++i)
        accounts.findOrCreate(prefix + " " + std::to_string(i));
}
