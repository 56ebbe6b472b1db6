#include "history/radical_replay.h"

#include "history/read_transaction.h"

namespace history {

std::vector<PastRadicalAnswer> readPastRadicalAnswers(const std::filesystem::path& file,
                                                      std::string* toTell) {
    std::vector<PastRadicalAnswer> answers;
    const auto read = [&](Database& database) {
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
    };
    if (!readInOneTransaction(file, 1, read, toTell))
        answers.clear();
    return answers;
}

} // namespace history
