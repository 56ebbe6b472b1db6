#include "history/radical_replay.h"

#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"

#include <system_error>

namespace history {

std::vector<PastRadicalAnswer> readPastRadicalAnswers(const std::filesystem::path& file,
                                                      std::string* toTell) {
    std::vector<PastRadicalAnswer> answers;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return answers;
    try {
        Database database(file, readingModeFor(file));
        if (schemaVersion(database) < 1)
            return answers;
        database.execute("BEGIN");
        Statement rows(database, "SELECT question.asked, question.typed, question.right, "
                                 "question.response_ms, drill.started_at_ms FROM question "
                                 "JOIN drill ON drill.id = question.drill_id "
                                 "WHERE question.typed IS NOT 27 ORDER BY question.id");
        while (rows.step()) {
            const std::string asked = rows.text(0);
            answers.push_back({
                .asked = asked.empty() ? char16_t{0} : static_cast<char16_t>(asked.front()),
                .typed = rows.isNull(1) ? std::nullopt
                                        : std::optional(static_cast<char16_t>(rows.number(1))),
                .right = rows.number(2) != 0,
                .responseMs = rows.number(3),
                .drillStartedAtMs = rows.number(4),
            });
        }
        database.execute("COMMIT");
    } catch (const DatabaseError& failure) {
        tellFailure(file, failure, toTell);
        answers.clear();
    }
    return answers;
}

} // namespace history
