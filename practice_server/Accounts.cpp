/*
 * Keeps each player's account as a row of an SQLite table and reads it anew for every request,
 * with no copy in memory. The public methods of the class take the mutex and then use the private
 * helpers, which take no lock themselves; as std::mutex is not recursive, code that holds it must
 * not call a public method. Every change to a balance passes through coinsAfter, which keeps it
 * between 0 and kMaxCoins.
 */
#include "practice_server/Accounts.h"

#include "practice_server/AccountsFile.h"

#include <algorithm>

namespace practice {
namespace {

constexpr AccountId kFirstAccountId = 1001;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id            INTEGER PRIMARY KEY,
        identity      TEXT NOT NULL UNIQUE,
        name          TEXT NOT NULL,
        coins         INTEGER NOT NULL CHECK (coins >= 0),
        reward_day    INTEGER NOT NULL DEFAULT 0,
        reward_streak INTEGER NOT NULL DEFAULT 0
    ))";

// Columns that files made before them lack, and that are added to such a file when it is opened.
constexpr AddedColumn kAddedColumns[] = {
    {"sex", "INTEGER NOT NULL DEFAULT 0 CHECK (sex IN (0, 1))"}, // 1 for a woman
};

Database openAccounts(const std::filesystem::path& folder) {
    try {
        return openAccountsFile(folder, kSchema, kAddedColumns);
    } catch (const StorageError& failure) {
        throw StorageError("cannot keep the accounts in " + folder.string() + ": " + failure.what());
    }
}

// The row must hold id, name, coins and sex in this order, as both SELECT statements below do. The
// schema sets no upper limit on coins, so coinsAfter brings a larger number down to kMaxCoins
// before it narrows to int.
std::optional<Account> accountFrom(Query row) {
    if (!row.next())
        return std::nullopt;
    return Account{row.integer(0), row.text(1), coinsAfter(0, row.integer(2)), row.integer(3) == 1};
}

} // namespace

int coinsAfter(int coins, int64_t change) {
    // Added in 64 bits and clamped before the cast: 100 coins and a change of -250 leave 0.
    return static_cast<int>(std::clamp<int64_t>(coins + change, 0, kMaxCoins));
}

Accounts::Accounts(const std::filesystem::path& folder, int startingCoins)
    : _database(openAccounts(folder)), _startingCoins(startingCoins) {}

Account Accounts::findOrCreate(std::string_view identity) {
    const std::lock_guard lock(_mutex);
    if (auto account = withIdentity(identity))
        return *account;
    // In an empty table max(id) is null, so the first account gets kFirstAccountId; later ones get
    // the highest id plus one, which also ends the default name.
    _database.execute(
        "INSERT INTO accounts (id, identity, name, coins) "
        "SELECT id, ?1, '牌友' || id, ?2 FROM (SELECT ifnull(max(id) + 1, ?3) AS id FROM accounts)",
        identity, _startingCoins, kFirstAccountId);
    if (auto account = withIdentity(identity))
        return *account;
    throw StorageError("a new account was not stored");
}

std::optional<Account> Accounts::find(std::string_view identity) {
    const std::lock_guard lock(_mutex);
    return withIdentity(identity);
}

Account Accounts::get(AccountId id) {
    const std::lock_guard lock(_mutex);
    return withId(id);
}

void Accounts::rename(AccountId id, std::string_view name) {
    const std::lock_guard lock(_mutex);
    _database.execute("UPDATE accounts SET name = ? WHERE id = ?", name, id);
}

void Accounts::describe(AccountId id, std::string_view name, bool isWoman) {
    const std::lock_guard lock(_mutex);
    _database.execute("UPDATE accounts SET name = ?, sex = ? WHERE id = ?", name, isWoman ? 1 : 0, id);
}

void Accounts::changeCoins(std::span<const CoinChange> changes) {
    const std::lock_guard lock(_mutex);
    _database.transaction([&] {
        // Each change reads the balance that the one before it left, so several for one account
        // add up.
        for (const CoinChange& change : changes)
            addCoins(change);
    });
}

DailyReward Accounts::claimDailyReward(AccountId id, std::chrono::sys_days today) {
    const std::lock_guard lock(_mutex);
    const int64_t day = today.time_since_epoch().count();
    DailyReward reward{.daysInARow = 1, .alreadyTaken = false};
    _database.transaction([&] {
        // After a claim on day 10 with a streak of 3, day 11 makes the streak 4 and brings 800
        // coins, while day 13 starts again at 1 and brings 200. The same day, or an earlier one if
        // the clock went back, counts as taken and writes nothing.
        if (auto last = _database.query("SELECT reward_day, reward_streak FROM accounts WHERE id = ?", id);
            last.next()) {
            const int64_t daysSince = day - last.integer(0);
            const int streak = static_cast<int>(last.integer(1));
            if (daysSince <= 0)
                reward = {streak, true};
            else if (daysSince == 1)
                reward.daysInARow = streak + 1;
        }
        if (reward.alreadyTaken)
            return;
        _database.execute("UPDATE accounts SET reward_day = ?, reward_streak = ? WHERE id = ?", day,
                          reward.daysInARow, id);
        addCoins({id, int64_t{reward.daysInARow} * DailyReward::kCoinsPerDay});
    });
    return reward;
}

std::optional<Account> Accounts::withIdentity(std::string_view identity) {
    return accountFrom(
        _database.query("SELECT id, name, coins, sex FROM accounts WHERE identity = ?", identity));
}

Account Accounts::withId(AccountId id) {
    if (auto account =
            accountFrom(_database.query("SELECT id, name, coins, sex FROM accounts WHERE id = ?", id)))
        return *account;
    throw StorageError("account " + std::to_string(id) + " is missing");
}

void Accounts::addCoins(const CoinChange& change) {
    _database.execute("UPDATE accounts SET coins = ? WHERE id = ?",
                      coinsAfter(withId(change.account).coins, change.amount), change.account);
}

} // namespace practice
