#include "history/shape_replay.h"

#include "history/past_answers_reading.h"

namespace history {

std::vector<PastShapeAnswer> readPastShapeAnswers(const std::filesystem::path& file,
                                                  int cangjieVersion, std::string* toTell) {
    return readPastAnswers<PastShapeAnswer>(
        file, firstShapesSchemaVersion, toTell,
        [cangjieVersion](Database& database, auto& answers) {
            Statement rows(database, "SELECT shape, typed, right, response_ms, judged_at_ms "
                                     "FROM shape_question WHERE cangjie_version = ? "
                                     "AND typed IS NOT 27 ORDER BY id");
            rows.bind(1, std::int64_t{cangjieVersion});
            while (rows.step())
                answers.push_back(
                    {.shape = rows.text(0),
                     .typed = rows.isNull(1) ? std::nullopt
                                             : std::optional(static_cast<char16_t>(rows.number(1))),
                     .right = rows.number(2) != 0,
                     .responseMs = rows.number(3),
                     .judgedAtMs = rows.number(4)});
        });
}

} // namespace history
