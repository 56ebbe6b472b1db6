// Recording the shapes drill: a row for each shape question, committed as it is judged, its
// drill's row and tallies, and the answers read back, of one version, for the chooser's replay.
#include "history/database.h"
#include "history/history_recorder.h"
#include "history/shape_replay.h"
#include "tests/history/history_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::useUtc;

// 15 December 2026, 12:00, in UTC.
constexpr double startDateTime = 46371.5;
constexpr std::int64_t startUtcMs = 1'797'336'000'000;
constexpr std::int64_t microsecondsPerMs = 1000;

ShapeAnswer answerOf(std::string shape, char16_t letter, int version, std::optional<char16_t> typed,
                     std::int64_t power, std::int64_t openedMs, std::int64_t judgedMs,
                     std::int64_t score) {
    return {.shape = std::move(shape),
            .letter = letter,
            .cangjieVersion = version,
            .typed = typed,
            .right = typed && *typed == letter,
            .powerLeft = power,
            .openedAt = openedMs * microsecondsPerMs,
            .judgedAt = judgedMs * microsecondsPerMs,
            .scoreAfter = score,
            .level = score / 1000,
            .drilledMs = judgedMs};
}

// The rows of shape_question as text, one a line.
std::vector<std::string> questionRows(const std::filesystem::path& file) {
    history::Database database(file, history::OpenMode::readOnly);
    history::Statement rows(database, "SELECT drill_id, shape, letter, cangjie_version, "
                                      "coalesce(typed, 'null'), right, power_left, response_ms, "
                                      "judged_at_ms - " +
                                          std::to_string(startUtcMs) +
                                          ", score_after, level FROM shape_question ORDER BY id");
    std::vector<std::string> text;
    while (rows.step()) {
        std::string line;
        for (int column = 0; column < 11; ++column) {
            if (column > 0)
                line += '|';
            line += rows.text(column);
        }
        text.push_back(line);
    }
    return text;
}

TEST(ShapeRecording, EachQuestionIsCommittedAsJudgedWithItsDrillsRowAndTallies) {
    useUtc();
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    {
        history::HistoryRecorder recorder(file, [](const std::string& line) { FAIL() << line; });
        recorder.open();
        recorder.shapeDrillStarted(startDateTime, 0, 3);
        // Right, 尸 typed for a shape of 心 (upper case), and the power run out.
        recorder.shapeAnswered(answerOf("冖", u'b', 3, u'b', 80, 1000, 1900, 80));
        recorder.shapeAnswered(answerOf("勹", u'p', 3, u'S', 70, 2000, 2600, 30));
        recorder.shapeAnswered(answerOf("冖", u'b', 3, std::nullopt, 1, 3000, 23000, 0));
        // Committed as judged: another connection sees the answers before the drill ends.
        EXPECT_EQ(questionRows(file).size(), 3u);
        recorder.shapeDrillEnded({.finalScore = 0, .endedAt = 25'000'000, .drilledMs = 24000});
    }
    EXPECT_EQ(questionRows(file), (std::vector<std::string>{
                                      "1|冖|b|3|98|1|80|900|1900|80|0",
                                      "1|勹|p|3|83|0|70|600|2600|30|0",
                                      "1|冖|b|3|null|0|1|20000|23000|0|0",
                                  }));
    history::Database database(file, history::OpenMode::readOnly);
    history::Statement drill(database, "SELECT started_at_ms, ended_at_ms, cangjie_version, "
                                       "final_score, drilled_ms FROM shape_drill");
    ASSERT_TRUE(drill.step());
    EXPECT_EQ(drill.number(0), startUtcMs);
    EXPECT_EQ(drill.number(1), startUtcMs + 25000);
    EXPECT_EQ(drill.number(2), 3);
    EXPECT_EQ(drill.number(4), 24000);
    EXPECT_FALSE(drill.step());
    EXPECT_EQ(database.queryNumber("SELECT answers FROM shape_tally WHERE shape = '冖'"), 2);
    EXPECT_EQ(database.queryNumber("SELECT right_answers FROM shape_tally WHERE shape = '冖'"), 1);
    EXPECT_EQ(database.queryNumber("SELECT answers FROM shape_confusion_tally "
                                   "WHERE shape = '勹' AND typed_letter = 's'"),
              1);
    // None of the shapes' answers counts among the radicals'.
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM question"), 0);
}

TEST(ShapeReplay, GivesTheAnswersOfOneVersionInTheOrderAnswered) {
    useUtc();
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    EXPECT_TRUE(history::readPastShapeAnswers(file, 3).empty()) << "no file, no answers";
    {
        history::HistoryRecorder recorder(file, [](const std::string& line) { FAIL() << line; });
        recorder.open();
        recorder.shapeDrillStarted(startDateTime, 0, 5);
        recorder.shapeAnswered(answerOf("匚", u's', 5, u'p', 60, 0, 700, 0));
        recorder.shapeDrillEnded({.endedAt = 1'000'000});
        recorder.shapeDrillStarted(startDateTime + 1, 0, 3);
        recorder.shapeAnswered(answerOf("忄", u'p', 3, u'p', 90, 0, 400, 90));
        recorder.shapeAnswered(answerOf("匚", u's', 3, std::nullopt, 1, 500, 20500, 0));
        recorder.shapeDrillEnded({.endedAt = 21'000'000});
    }
    std::string whyNot;
    const std::int64_t dayLater = startUtcMs + 86'400'000;
    EXPECT_EQ(history::readPastShapeAnswers(file, 3, &whyNot),
              (std::vector<PastShapeAnswer>{{"忄", u'p', true, 400, dayLater + 400},
                                            {"匚", std::nullopt, false, 20000, dayLater + 20500}}));
    EXPECT_EQ(history::readPastShapeAnswers(file, 5, &whyNot),
              (std::vector<PastShapeAnswer>{{"匚", u'p', false, 700, startUtcMs + 700}}));
    EXPECT_TRUE(whyNot.empty()) << whyNot;

    // A history of the layout before the shapes drill holds none, and says nothing.
    const auto older = folder / "older.sqlite";
    testing_support::writeHistoryOfVersion(
        older, {{.startedAtMs = 1, .questions = {{.asked = 'a', .typed = u'a'}}}}, 4);
    EXPECT_TRUE(history::readPastShapeAnswers(older, 3, &whyNot).empty());
    EXPECT_TRUE(whyNot.empty()) << whyNot;
}

} // namespace
