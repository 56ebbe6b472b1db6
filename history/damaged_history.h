#pragma once

#include "history/database.h"

#include <filesystem>
#include <optional>
#include <string>

// A damaged history is never written into nor deleted: whichever program meets the damage (the
// drill at its opening or at a write, the progress window, the export, the characters drill's
// replay) moves it aside once, under a dated name beside it, and the next drill starts a new
// history in its place.
namespace history {

// Whether an SQLite result code says the file is damaged or is no database at all.
bool isDamage(int code);

// Reads every page of every table and index of the open history, as SQLite's quick_check does:
// a page zeroed, bytes flipped or a file cut short are found wherever they are. Throws
// DatabaseError with SQLITE_CORRUPT (or what reading the file itself met) when it is damaged.
void checkIntact(Database& database);

// Moves the file, with the log and the log's index beside it, aside as
// history.sqlite.damaged-20261215-120000 (-2, -3... when that name is taken), and gives that
// name; only while the file there is still damaged, so that a history another program has moved
// aside and started anew meanwhile is left alone: then nothing. Throws
// std::filesystem::filesystem_error when the file cannot be moved.
std::optional<std::filesystem::path> moveAsideIfDamaged(const std::filesystem::path& file);

// The one line that says the damage met and where the old answers now are.
std::string movedAsideLine(const std::filesystem::path& file, const std::string& why,
                           const std::optional<std::filesystem::path>& aside);

// The one line that says the damage met and why the file could not be moved aside.
std::string notMovedAsideLine(const std::filesystem::path& file, const std::string& why,
                              const std::filesystem::filesystem_error& failure);

// For a program that only reads the history: moves it aside after the damage it met (why), and
// gives the one line to tell, which says where the old answers are or why they stayed.
std::string setAsideAfterReading(const std::filesystem::path& file, const std::string& why);

// What a program that only reads the history tells of a failure to read it: a damaged file is
// set aside (setAsideAfterReading); another failure is told as it is. Nothing when toTell is
// null, and then nothing is moved either.
void tellFailure(const std::filesystem::path& file, const DatabaseError& failure,
                 std::string* toTell);

} // namespace history
