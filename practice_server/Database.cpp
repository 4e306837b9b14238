#include "practice_server/Database.h"

#include <sqlite3.h>

#include <cerrno>

namespace practice {
namespace {

// A second copy of the game may be writing to the same file.
constexpr int kBusyTimeoutMs = 2000;

// SQLite reports a disk that fills while it grows its log or its shared index as a mere I/O error.
[[noreturn]] void fail(sqlite3* handle) {
    const int status = sqlite3_errcode(handle);
    const bool ioError = (status & 0xFF) == SQLITE_IOERR;
    if (status == SQLITE_FULL || (ioError && sqlite3_system_errno(handle) == ENOSPC))
        throw StorageError("the disk is full");
    if (ioError && sqlite3_system_errno(handle) == EDQUOT)
        throw StorageError("the disk quota is used up");
    throw StorageError(sqlite3_errmsg(handle));
}

} // namespace

void Query::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool Query::next() {
    const int status = sqlite3_step(_statement.get());
    if (status == SQLITE_ROW)
        return true;
    check(status, SQLITE_DONE);
    return false;
}

int64_t Query::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Query::text(int column) const {
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return characters ? characters : "";
}

void Query::bind(int index, int64_t value) {
    check(sqlite3_bind_int64(_statement.get(), index, value), SQLITE_OK);
}

void Query::bind(int index, std::string_view value) {
    check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          SQLITE_OK);
}

void Query::check(int status, int expected) const {
    if (status != expected)
        fail(sqlite3_db_handle(_statement.get()));
}

void Database::Close::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    // The file must exist: made here, it would take the process's default mode.
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    _handle.reset(handle);
    if (status != SQLITE_OK)
        fail(handle);
    if (sqlite3_db_readonly(handle, "main"))
        throw StorageError("the file is read-only");
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void Database::useWriteAheadLog() {
    // With a write-ahead log a commit survives a kill without making every table wait for the disk.
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = NORMAL");
    // Folding the log into the file does wait for it, so that is done seldom: every 20 MB or so.
    execute("PRAGMA wal_autocheckpoint = 5000");
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto& statement = _statements[sql];
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        if (sqlite3_prepare_v2(_handle.get(), sql, -1, &compiled, nullptr) != SQLITE_OK)
            fail(_handle.get());
        statement.reset(compiled);
    }
    return statement.get();
}

void Database::rollBack() {
    // Some errors end the transaction by themselves, so a failure here means that nothing is left to undo.
    sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace practice
