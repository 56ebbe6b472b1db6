#include "history/database.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <system_error>

namespace history {

namespace {

int openFlags(OpenMode mode) {
    switch (mode) {
    case OpenMode::readOnly:
    case OpenMode::unchanging:
        return SQLITE_OPEN_READONLY;
    case OpenMode::readWriteCreate:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

// A URI, so that options can follow the name: every character but the unreserved ones escaped.
std::string uriOf(const std::filesystem::path& file, OpenMode mode) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char ch : std::filesystem::absolute(file).string()) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            uri.push_back(static_cast<char>(ch));
        } else {
            uri.push_back('%');
            uri.push_back(hexDigits[ch >> 4]);
            uri.push_back(hexDigits[ch & 0xf]);
        }
    }
    if (mode == OpenMode::unchanging)
        uri += "?immutable=1";
    return uri;
}

} // namespace

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff) {}

DatabaseError errorOf(sqlite3* handle, int result) {
    std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
    // The system's reason says more than SQLite's "unable to open database file".
    if (const int systemError = handle ? sqlite3_system_errno(handle) : 0)
        message += std::string(" (") + std::strerror(systemError) + ")";
    return DatabaseError(result, message);
}

void check(sqlite3* handle, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    throw errorOf(handle, result);
}

OpenMode readingModeFor(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    return std::filesystem::exists(log, error) ? OpenMode::readOnly : OpenMode::unchanging;
}

Database::Database(const std::filesystem::path& file, OpenMode mode) {
    const int result =
        sqlite3_open_v2(uriOf(file, mode).c_str(), &handle_,
                        openFlags(mode) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const DatabaseError error = errorOf(handle_, result);
        sqlite3_close(handle_);
        handle_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(handle_, 1);
}

Database::~Database() {
    sqlite3_close_v2(handle_);
}

void Database::execute(std::string_view sql) {
    const std::string statements(sql);
    char* message = nullptr;
    const int result = sqlite3_exec(handle_, statements.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        sqlite3_free(message);
        throw errorOf(handle_, result);
    }
}

std::int64_t Database::queryNumber(std::string_view sql) {
    Statement statement(*this, sql);
    return statement.step() ? statement.number(0) : 0;
}

void Database::rollbackIfOpen() {
    if (!sqlite3_get_autocommit(handle_))
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
    check(database.handle(),
          sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

void Statement::bind(int parameter, std::int64_t value) {
    check(database_.handle(), sqlite3_bind_int64(statement_, parameter, value));
}

void Statement::bind(int parameter, std::string_view text) {
    check(database_.handle(), sqlite3_bind_text(statement_, parameter, text.data(),
                                                static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Statement::bind(int parameter, std::optional<std::int64_t> value) {
    if (value)
        bind(parameter, *value);
    else
        check(database_.handle(), sqlite3_bind_null(statement_, parameter));
}

bool Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    sqlite3_reset(statement_);
    check(database_.handle(), result);
    return false;
}

void Statement::run() {
    step();
    reset();
}

void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Statement::text(int column) const {
    const auto* characters = sqlite3_column_text(statement_, column);
    return characters
               ? std::string(reinterpret_cast<const char*>(characters),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

} // namespace history
