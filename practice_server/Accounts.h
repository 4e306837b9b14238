#pragma once

#include "practice_server/Database.h"

#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <span>

namespace practice {

using AccountId = int64_t;

// Clients hold coins in a signed 32-bit number.
constexpr int kMaxCoins = std::numeric_limits<int32_t>::max();

// The coins left after a gain or a loss; they stop at 0 and at the most a client can show.
int coinsAfter(int coins, int64_t change);

struct Account {
    AccountId id = 0;
    std::string name;
    int coins = 0;
    bool isWoman = false;

    bool operator==(const Account&) const = default;
};

struct CoinChange {
    AccountId account;
    int64_t amount;
};

struct DailyReward {
    static constexpr int kCoinsPerDay = 200;

    int daysInARow;
    bool alreadyTaken;
};

// The guest accounts, one to a device identity. Safe to use from any thread; a failure is a StorageError.
class Accounts {
public:
    Accounts(const std::filesystem::path& folder, int startingCoins);

    Account findOrCreate(std::string_view identity);
    std::optional<Account> find(std::string_view identity);
    Account get(AccountId id);

    void rename(AccountId id, std::string_view name);
    void describe(AccountId id, std::string_view name, bool isWoman);
    // Books all the changes in one transaction.
    void changeCoins(std::span<const CoinChange> changes);
    DailyReward claimDailyReward(AccountId id, std::chrono::sys_days today);

private:
    std::optional<Account> withIdentity(std::string_view identity);
    Account withId(AccountId id);
    void addCoins(const CoinChange& change);

    std::mutex _mutex;
    Database _database;
    const int _startingCoins;
};

} // namespace practice
