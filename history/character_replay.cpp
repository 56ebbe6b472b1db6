#include "history/character_replay.h"

#include "history/past_answers_reading.h"

namespace history {

std::vector<PastCharacterAnswer> readPastCharacterAnswers(const std::filesystem::path& file,
                                                          int cangjieVersion, std::string* toTell) {
    return readPastAnswers<PastCharacterAnswer>(
        file, firstCharactersSchemaVersion, toTell,
        [cangjieVersion](Database& database, auto& answers) {
            // In the order of their ids, read from the replay index alone.
            Statement rows(database, "SELECT character, right FROM character_question "
                                     "WHERE cangjie_version = ? ORDER BY id");
            rows.bind(1, std::int64_t{cangjieVersion});
            while (rows.step())
                answers.push_back({static_cast<char32_t>(rows.number(0)), rows.number(1) != 0});
        });
}

} // namespace history
