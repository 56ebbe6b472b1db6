#include "history/shape_replay.h"

#include "history/read_transaction.h"
#include "history/schema.h"

namespace history {

std::vector<PastShapeAnswer> readPastShapeAnswers(const std::filesystem::path& file,
                                                  int cangjieVersion, std::string* toTell) {
    std::vector<PastShapeAnswer> answers;
    const auto read = [&](Database& database) {
        Statement rows(database, "SELECT shape, typed, right, response_ms, judged_at_ms "
                                 "FROM shape_question WHERE cangjie_version = ? "
                                 "AND typed IS NOT 27 ORDER BY id");
        rows.bind(1, std::int64_t{cangjieVersion});
        while (rows.step())
            answers.push_back({.shape = rows.text(0),
                               .typed = rows.isNull(1)
                                            ? std::nullopt
                                            : std::optional(static_cast<char16_t>(rows.number(1))),
                               .right = rows.number(2) != 0,
                               .responseMs = rows.number(3),
                               .judgedAtMs = rows.number(4)});
    };
    if (!readInOneTransaction(file, firstShapesSchemaVersion, read, toTell))
        answers.clear();
    return answers;
}

} // namespace history
