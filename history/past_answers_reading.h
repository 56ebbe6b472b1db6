#pragma once

#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace history {

// What the replays share: the history file opened read-only (never written nor created) and
// read in one read transaction by readRows(database, answers). A missing file, or one of a
// layout older than firstVersion, gives none; so does a file that cannot be read, and then
// toTell, when given, holds the one line to tell, as readProgress's.
template <class Answer, class ReadRows>
std::vector<Answer> readPastAnswers(const std::filesystem::path& file, int firstVersion,
                                    std::string* toTell, ReadRows&& readRows) {
    std::vector<Answer> answers;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return answers;
    try {
        Database database(file, readingModeFor(file));
        if (schemaVersion(database) < firstVersion)
            return answers;
        database.execute("BEGIN");
        readRows(database, answers);
        database.execute("COMMIT");
    } catch (const DatabaseError& failure) {
        tellFailure(file, failure, toTell);
        answers.clear();
    }
    return answers;
}

} // namespace history
