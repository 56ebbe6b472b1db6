#include "history/character_replay.h"

#include "history/read_transaction.h"
#include "history/schema.h"
#include "history/wall_clock.h"

namespace history {

std::vector<PastCharacterAnswer> readPastCharacterAnswers(const std::filesystem::path& file,
                                                          int cangjieVersion, std::string* toTell) {
    std::vector<PastCharacterAnswer> answers;
    const auto read = [&](Database& database) {
        Statement rows(database, "SELECT character, right, response_ms, judged_at_ms "
                                 "FROM character_question WHERE cangjie_version = ? ORDER BY id");
        rows.bind(1, std::int64_t{cangjieVersion});
        while (rows.step())
            answers.push_back({.character = static_cast<char32_t>(rows.number(0)),
                               .right = rows.number(1) != 0,
                               .responseMs = rows.number(2),
                               .judgedAt = localDateTimeFromUnixMs(rows.number(3))});
    };
    if (!readInOneTransaction(file, firstCharactersSchemaVersion, read, toTell))
        answers.clear();
    return answers;
}

} // namespace history
