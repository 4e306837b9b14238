#include "practice_server/AccountsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>

namespace practice {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "accounts.db";
// SQLite makes its log and its shared index beside the file, with the file's own mode.
constexpr std::array kCompanions = {"-wal", "-shm"};
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersRights = S_IRWXG | S_IRWXO;

// Every column that the queries name. Columns that the server does not know may be there too.
const std::set<std::string> kNeededColumns = {"id",    "identity",   "name",
                                              "coins", "reward_day", "reward_streak"};

std::string reasonFor(int error) {
    if (error == ENOSPC)
        return "the disk is full";
    if (error == EDQUOT)
        return "the disk quota is used up";
    return std::strerror(error);
}

// Only the last folder is made private: those above it may hold anything else.
void makeFolder(const fs::path& folder) {
    const fs::path leaf = folder.filename().empty() ? folder.parent_path() : folder;
    std::error_code error;
    if (!leaf.parent_path().empty())
        fs::create_directories(leaf.parent_path(), error);
    if (error)
        throw StorageError(reasonFor(error.value()));
    if (mkdir(leaf.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        throw StorageError(reasonFor(errno));
}

// The file itself and never what a link points to, whose mode is not ours to set; nor does it wait for a
// writer, as opening a pipe would.
int openOwn(const fs::path& file, int flags) {
    return open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags, kPrivateFile);
}

// Takes the rights of everybody else away from a file that is there, and says what stops that, if anything.
// A file left by an earlier version, or restored from a backup, may be readable by everyone.
std::optional<std::string> makePrivate(const fs::path& file, bool created) {
    const int descriptor = openOwn(file, 0);
    if (descriptor < 0 && errno == ENOENT && !created)
        return std::nullopt;
    if (descriptor < 0 && errno == ELOOP)
        return file.filename().string() + " is a symbolic link: put the file that it points to in its place";
    if (descriptor < 0)
        return file.filename().string() + ": " + reasonFor(errno);
    struct stat status {};
    std::optional<std::string> failure;
    if (fstat(descriptor, &status) != 0)
        failure = reasonFor(errno);
    else if (!S_ISREG(status.st_mode))
        failure = file.filename().string() + " is not a file";
    else if (const mode_t mode = created ? kPrivateFile : status.st_mode & ~kOthersRights & ALLPERMS;
             (status.st_mode & ALLPERMS) != mode && fchmod(descriptor, mode) != 0)
        failure = "cannot make " + file.filename().string() + " private: " + reasonFor(errno);
    close(descriptor);
    return failure;
}

// Made here, so that it has its mode from the start: SQLite would make it with the process's default.
bool createIfMissing(const fs::path& file) {
    const int descriptor = openOwn(file, O_CREAT | O_EXCL);
    if (descriptor < 0 && errno != EEXIST)
        throw StorageError(kFileName + std::string(": ") + reasonFor(errno));
    if (descriptor >= 0)
        close(descriptor);
    return descriptor >= 0;
}

std::set<std::string> accountColumns(Database& database) {
    std::set<std::string> names;
    auto column = database.query("SELECT name FROM pragma_table_info('accounts')");
    while (column.next())
        names.insert(column.text(0));
    return names;
}

// Why a file does not hold accounts that the server can use, if it does not. A file without tables is new.
std::optional<std::string> layoutFault(Database& database) {
    auto tables = database.query("SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    const bool hasTables = tables.next() && tables.integer(0) > 0;
    auto column = database.query(
        R"(SELECT name, "notnull", dflt_value IS NULL, pk FROM pragma_table_info('accounts'))");
    std::set<std::string> missing = kNeededColumns;
    bool hasAccounts = false;
    std::optional<std::string> fault;
    while (column.next()) {
        hasAccounts = true;
        const std::string name = column.text(0);
        const bool mustBeGiven = column.integer(1) && column.integer(2) && !column.integer(3);
        if (!missing.erase(name) && mustBeGiven && !fault)
            fault = "its column \"" + name + "\" needs a value that the server does not give";
    }
    if (!hasAccounts)
        return hasTables ? std::optional<std::string>("it has no table \"accounts\"") : std::nullopt;
    if (!missing.empty())
        return "its table \"accounts\" has no column \"" + *missing.begin() + '"';
    return fault;
}

} // namespace

Database openAccountsFile(const fs::path& folder, const char* schema,
                          std::span<const AddedColumn> addedColumns) {
    const fs::path file = folder / kFileName;
    makeFolder(folder);
    const bool created = createIfMissing(file);
    std::optional<std::string> failure = makePrivate(file, created);
    for (const char* suffix : kCompanions)
        if (!failure)
            failure = makePrivate(file.string() + suffix, false);
    if (failure)
        throw StorageError(*failure);

    Database database(file);
    if (const auto fault = layoutFault(database))
        throw StorageError(std::string(kFileName) + " has another layout and is left as it is (" + *fault +
                           "): move it away to start with no accounts");
    database.useWriteAheadLog();
    database.transaction([&] {
        database.execute(schema);
        const std::set<std::string> present = accountColumns(database);
        for (const auto& [name, definition] : addedColumns)
            if (!present.contains(name))
                database.execute(
                    ("ALTER TABLE accounts ADD COLUMN " + std::string(name) + ' ' + definition).c_str());
    });
    return database;
}

} // namespace practice
