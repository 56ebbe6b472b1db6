#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of an SQLite connection and its prepared statements. Every failure throws
// DatabaseError with SQLite's own message, so callers decide in one place what a failure means.
namespace history {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message);
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_FULL, SQLITE_NOTADB, ...).
    int code() const { return code_; }

private:
    int code_;
};

enum class OpenMode {
    readOnly,        // never writes the file; a missing file is an error
    unchanging,      // read-only, and taken not to change while open: no locks, no files beside
    readWriteCreate, // creates the file when it is missing
};

// How to open a history only to read it without writing or creating anything beside it. A
// history that no program has open has no write-ahead log beside it: opened read-only as it is,
// SQLite would make the log and its index to read it, so it is opened as unchanging. A log
// beside it belongs to a program that has it open (or was killed): it is read through the log.
OpenMode readingModeFor(const std::filesystem::path& file);

class Database {
public:
    Database(const std::filesystem::path& file, OpenMode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more statements that return no rows.
    void execute(std::string_view sql);
    // The first column of the first row of a one-row query, such as a pragma.
    std::int64_t queryNumber(std::string_view sql);
    // Ends an open transaction without its changes; nothing when none is open (SQLite itself
    // rolls back after some failures, such as a full disk).
    void rollbackIfOpen();

    sqlite3* handle() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
};

// A prepared statement, reused: bind, step through the rows, reset.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    void bind(int parameter, std::int64_t value);
    void bind(int parameter, std::string_view text);
    void bind(int parameter, std::optional<std::int64_t> value);

    // Steps to the next row: true when there is one, false when the statement is done.
    bool step();
    // Runs a statement that returns no rows and makes it ready to run again.
    void run();
    void reset();

    // Columns count from 0.
    std::int64_t number(int column) const;
    bool isNull(int column) const;
    std::string text(int column) const;

private:
    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
};

// The error of a failed call, with the system's reason when there is one.
DatabaseError errorOf(sqlite3* handle, int result);
// Throws DatabaseError for a result code that is not a success.
void check(sqlite3* handle, int result);

} // namespace history
