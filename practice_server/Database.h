#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace practice {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of a prepared statement.
class Query {
public:
    template <typename... Values>
    explicit Query(sqlite3_stmt* statement, const Values&... values) : _statement(statement) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }

    // Steps to the next row; false when there is none.
    bool next();
    int64_t integer(int column) const;
    std::string text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int index, int64_t value);
    void bind(int index, std::string_view value);
    void check(int status, int expected) const;

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

// A writable SQLite file. Values reach it only as bound parameters, and every failure is a StorageError.
class Database {
public:
    // Opening writes nothing, so that a file can be looked at and refused as it is.
    explicit Database(const std::filesystem::path& file);

    // Writes the write-ahead mode into the file's header, and sets this connection up for it.
    void useWriteAheadLog();

    // `sql` is a literal: its address finds the statement prepared for it.
    template <typename... Values>
    [[nodiscard]] Query query(const char* sql, const Values&... values) {
        return Query(prepared(sql), values...);
    }

    template <typename... Values>
    void execute(const char* sql, const Values&... values) {
        query(sql, values...).next();
    }

    // Keeps all that `work` writes or, when it throws, none of it.
    template <typename Work>
    void transaction(Work work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const char* sql);
    void rollBack();

    std::unique_ptr<sqlite3, Close> _handle;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

} // namespace practice
