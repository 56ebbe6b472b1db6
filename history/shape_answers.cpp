#include "history/shape_answers.h"

#include <algorithm>

namespace history {

void readShapeAnswers(Database& database, ProgressSummary& summary) {
    Statement tallies(database, "SELECT shape, cangjie_version, answers, right_answers "
                                "FROM shape_tally ORDER BY shape, cangjie_version");
    while (tallies.step())
        summary.shapes.push_back({.shape = tallies.text(0),
                                  .cangjieVersion = static_cast<int>(tallies.number(1)),
                                  .answers = tallies.number(2),
                                  .right = tallies.number(3)});
    // SQLite gives the bare column of the row that holds max(id): each shape's last answer.
    Statement last(database, "SELECT shape, cangjie_version, right, max(id) FROM shape_question "
                             "WHERE typed IS NOT 27 GROUP BY shape, cangjie_version");
    while (last.step()) {
        const std::string shape = last.text(0);
        const int version = static_cast<int>(last.number(1));
        const auto found = std::find_if(
            summary.shapes.begin(), summary.shapes.end(), [&](const ShapeTally& tally) {
                return tally.shape == shape && tally.cangjieVersion == version;
            });
        if (found != summary.shapes.end())
            found->lastRight = last.number(2) != 0;
    }
    Statement confusions(database, "SELECT shape, cangjie_version, typed_letter, answers "
                                   "FROM shape_confusion_tally "
                                   "ORDER BY answers DESC, shape, cangjie_version, typed_letter");
    while (confusions.step()) {
        const std::string typed = confusions.text(2);
        summary.shapeConfusions.push_back({.shape = confusions.text(0),
                                           .cangjieVersion = static_cast<int>(confusions.number(1)),
                                           .typed = typed.size() == 1 ? typed.front() : '\0',
                                           .count = confusions.number(3)});
    }
    Statement version(database, "SELECT cangjie_version FROM shape_question "
                                "WHERE typed IS NOT 27 ORDER BY id DESC LIMIT 1");
    if (version.step())
        summary.lastShapeVersion = static_cast<int>(version.number(0));
}

} // namespace history
