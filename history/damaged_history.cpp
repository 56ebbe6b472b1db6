#include "history/damaged_history.h"

#include "history/wall_clock.h"

#include <sqlite3.h>

#include <array>
#include <system_error>

namespace history {

namespace {

constexpr const char* damagedSuffix = ".damaged-";
// The files SQLite keeps beside a history: its log and the log's index.
constexpr std::array<const char*, 3> companionSuffixes{"", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::string base = std::string(damagedSuffix) + localTimestampNow();
    std::filesystem::path aside = withSuffix(file, base);
    std::error_code error;
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt)
        aside = withSuffix(file, base + "-" + std::to_string(attempt));
    return aside;
}

// Whether the file there is damaged, read as a reader reads it. A file that cannot be read for
// another reason (missing, locked) is not taken as damaged.
bool isDamaged(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return false;
    try {
        Database database(file, readingModeFor(file));
        checkIntact(database);
        return false;
    } catch (const DatabaseError& failure) {
        return isDamage(failure.code());
    }
}

} // namespace

bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

void checkIntact(Database& database) {
    // At most one fault is looked for: one is enough to know.
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.step() || check.text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
}

std::optional<std::filesystem::path> moveAsideIfDamaged(const std::filesystem::path& file) {
    if (!isDamaged(file))
        return std::nullopt;
    const std::filesystem::path aside = asideName(file);
    for (const char* suffix : companionSuffixes) {
        std::error_code error;
        const std::filesystem::path companion = withSuffix(file, suffix);
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, withSuffix(aside, suffix));
    }
    return aside;
}

std::string movedAsideLine(const std::filesystem::path& file, const std::string& why,
                           const std::optional<std::filesystem::path>& aside) {
    if (!aside)
        return file.string() + " was damaged (" + why +
               ") and has been moved aside already; a new history starts";
    return file.string() + " was damaged (" + why + "); it was moved aside as " +
           aside->filename().string() + " and a new history starts";
}

std::string notMovedAsideLine(const std::filesystem::path& file, const std::string& why,
                              const std::filesystem::filesystem_error& failure) {
    return file.string() + " is damaged (" + why + ") and cannot be moved aside (" +
           failure.code().message() + ")";
}

std::string setAsideAfterReading(const std::filesystem::path& file, const std::string& why) {
    try {
        return movedAsideLine(file, why, moveAsideIfDamaged(file));
    } catch (const std::filesystem::filesystem_error& failure) {
        return notMovedAsideLine(file, why, failure);
    }
}

void tellFailure(const std::filesystem::path& file, const DatabaseError& failure,
                 std::string* toTell) {
    if (!toTell)
        return;
    *toTell = isDamage(failure.code())
                  ? setAsideAfterReading(file, failure.what())
                  : "the history in " + file.string() + " cannot be read: " + failure.what();
}

} // namespace history
