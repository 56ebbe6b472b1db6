#include "history/character_replay.h"

#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"

#include <system_error>

namespace history {

std::vector<PastCharacterAnswer> readPastCharacterAnswers(const std::filesystem::path& file,
                                                          int cangjieVersion, std::string* toTell) {
    std::vector<PastCharacterAnswer> answers;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return answers;
    try {
        Database database(file, readingModeFor(file));
        if (schemaVersion(database) < firstCharactersSchemaVersion)
            return answers;
        database.execute("BEGIN");
        // In the order of their ids, read from the replay index alone.
        Statement rows(database, "SELECT character, right FROM character_question "
                                 "WHERE cangjie_version = ? ORDER BY id");
        rows.bind(1, std::int64_t{cangjieVersion});
        while (rows.step())
            answers.push_back({static_cast<char32_t>(rows.number(0)), rows.number(1) != 0});
        database.execute("COMMIT");
    } catch (const DatabaseError& failure) {
        tellFailure(file, failure, toTell);
        answers.clear();
    }
    return answers;
}

} // namespace history
