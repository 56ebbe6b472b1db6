#include "history/shape_replay.h"

#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"

#include <system_error>

namespace history {

std::vector<PastShapeAnswer> readPastShapeAnswers(const std::filesystem::path& file,
                                                  int cangjieVersion, std::string* toTell) {
    std::vector<PastShapeAnswer> answers;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return answers;
    try {
        Database database(file, readingModeFor(file));
        if (schemaVersion(database) < firstShapesSchemaVersion)
            return answers;
        database.execute("BEGIN");
        Statement rows(database,
                       "SELECT shape, typed, right, response_ms, judged_at_ms FROM shape_question "
                       "WHERE cangjie_version = ? AND typed IS NOT 27 ORDER BY id");
        rows.bind(1, std::int64_t{cangjieVersion});
        while (rows.step()) {
            PastShapeAnswer answer{.shape = rows.text(0),
                                   .typed = std::nullopt,
                                   .right = rows.number(2) != 0,
                                   .responseMs = rows.number(3),
                                   .judgedAtMs = rows.number(4)};
            if (!rows.isNull(1))
                answer.typed = static_cast<char16_t>(rows.number(1));
            answers.push_back(std::move(answer));
        }
        database.execute("COMMIT");
    } catch (const DatabaseError& failure) {
        tellFailure(file, failure, toTell);
        answers.clear();
    }
    return answers;
}

} // namespace history
