// A history written by the previous version of the layout: brought up to date in one
// transaction, its answers kept and counted, and the drill recorded on top of them.
#include "history/database.h"
#include "history/history_recorder.h"
#include "history/progress_query.h"
#include "history/schema.h"
#include "tests/history/history_fixture.h"
#include "tests/history/scripted_drill.h"
#include "tests/support/window_text.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::FixtureDrill;
using testing_support::FixtureQuestion;

std::vector<FixtureDrill> aFirstVersionDrill() {
    return {FixtureDrill{
        .startedAtMs = 1'700'000'000'000,
        .finalScore = 120,
        .highestLevel = 0,
        .graduated = false,
        .drilledMs = 30'000,
        .questions = {
            {.asked = 'a', .typed = u'a', .right = true, .powerLeft = 80, .responseMs = 700},
            {.asked = 'a', .typed = u'w', .right = false, .powerLeft = 70, .responseMs = 900},
            {.asked = 'r',
             .typed = std::nullopt,
             .right = false,
             .powerLeft = 1,
             .responseMs = 19600},
            {.asked = 'w',
             .typed = testing_support::esc,
             .right = false,
             .powerLeft = 60,
             .responseMs = 100},
        }}};
}

// Every tally the triggers keep, beside the same count made from the questions themselves.
const std::vector<testing_support::TallyAndRecount> radicalTallies{
    {"SELECT asked, answers, right_answers FROM letter_tally ORDER BY asked",
     "SELECT asked, count(*), sum(right) FROM question WHERE typed IS NOT 27 "
     "GROUP BY asked ORDER BY asked"},
    {"SELECT asked, response_ms, answers FROM response_tally ORDER BY asked, response_ms",
     "SELECT asked, response_ms, count(*) FROM question WHERE typed IS NOT NULL "
     "AND typed <> 27 GROUP BY asked, response_ms ORDER BY asked, response_ms"},
    {"SELECT asked, typed, answers FROM confusion_tally ORDER BY asked, typed",
     "SELECT asked, typed_letter, count(*) FROM question_typed_letter "
     "WHERE typed_letter <> asked GROUP BY asked, typed_letter ORDER BY asked, typed_letter"},
};

TEST(SchemaMigration, AFirstVersionHistoryIsBroughtUpToDateAndTheDrillRecordedOnTopOfIt) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeFirstVersionHistory(file, aFirstVersionDrill());

    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        testing_support::ScriptedDrill drill;
        drill.setRecorder(recorder);
        drill.play([&] { recorder.open(); });
    }
    EXPECT_TRUE(lines.empty());

    history::Database database(file, history::OpenMode::readOnly);
    EXPECT_EQ(history::schemaVersion(database), history::currentSchemaVersion);
    const auto questions = testing_support::recordedQuestions(file);
    ASSERT_EQ(questions.size(), 4u + 7u);
    EXPECT_EQ(questions[1].typed, u'w') << "the old answers are kept as they were";
    EXPECT_EQ(questions[4].drillId, 2) << "the new drill follows the old one";
    testing_support::expectTalliesToMatchTheirRecount(file, radicalTallies, 3);

    const history::ProgressSummary summary = history::readProgress(file);
    EXPECT_EQ(summary.totals.drills, 2);
    EXPECT_EQ(summary.totals.answers, 3 + 5) << "ESC is no answer, in the old drill or the new";
}

// A step that fails leaves the history as it was: no half-made layout, the old version.
TEST(SchemaMigration, AMigrationThatFailsChangesNothing) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeFirstVersionHistory(file, aFirstVersionDrill());
    {
        history::Database database(file, history::OpenMode::readWriteCreate);
        database.execute("CREATE TABLE confusion_tally (something_else INTEGER)");
    }

    history::Database database(file, history::OpenMode::readWriteCreate);
    EXPECT_THROW(history::migrate(database), history::DatabaseError);
    EXPECT_EQ(history::schemaVersion(database), 1);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM sqlite_schema WHERE name IN "
                                   "('letter_tally', 'response_tally', 'question_tallied')"),
              0);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM question"), 4);
}

// A new history is made whole in one transaction.
TEST(SchemaMigration, ANewHistoryGetsTheWholeLayoutInOneTransaction) {
    TemporaryFolder folder;
    history::Database database(folder / history::historyFileName,
                               history::OpenMode::readWriteCreate);
    int commits = 0;
    sqlite3_commit_hook(
        database.handle(),
        [](void* counter) {
            ++*static_cast<int*>(counter);
            return 0;
        },
        &commits);
    history::migrate(database);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(history::schemaVersion(database), history::currentSchemaVersion);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"), 13);
}

// A history of the layout before the characters drill: every drill and question kept with its
// tallies, the characters' tables made empty, and a characters drill recorded on top of it
// without changing a radical's figure.
TEST(SchemaMigration, ASecondVersionHistoryKeepsEverythingAndTakesACharactersDrill) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistoryOfVersion(file, aFirstVersionDrill(), 2);
    const history::ProgressSummary before = history::readProgress(file);
    const auto questionsBefore = testing_support::recordedQuestions(file);
    const auto drillsBefore = testing_support::recordedDrills(file);

    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        recorder.characterDrillStarted(46371.5, 0, 5);
        recorder.characterAnswered({.character = U'明',
                                    .cangjieVersion = 5,
                                    .typed = u"ab",
                                    .wrongPosition = std::nullopt,
                                    .right = true,
                                    .powerLeft = 80,
                                    .msToEachLetter = {300, 600},
                                    .judgedAt = 600'000,
                                    .scoreAfter = 80});
        recorder.characterDrillEnded({.finalScore = 80, .endedAt = 900'000, .drilledMs = 900});
    }
    EXPECT_TRUE(lines.empty()) << lines.front();

    history::Database database(file, history::OpenMode::readOnly);
    EXPECT_EQ(history::schemaVersion(database), history::currentSchemaVersion);
    const auto questionsAfter = testing_support::recordedQuestions(file);
    ASSERT_EQ(questionsAfter.size(), questionsBefore.size());
    for (std::size_t i = 0; i < questionsAfter.size(); ++i) {
        EXPECT_EQ(questionsAfter[i].typed, questionsBefore[i].typed);
        EXPECT_EQ(questionsAfter[i].responseMs, questionsBefore[i].responseMs);
    }
    ASSERT_EQ(testing_support::recordedDrills(file).size(), drillsBefore.size());
    testing_support::expectTalliesToMatchTheirRecount(file, radicalTallies, 3);
    EXPECT_EQ(testing_support::recordedCharacterQuestions(file).size(), 1u);

    const history::ProgressSummary after = history::readProgress(file);
    EXPECT_EQ(after.totals.drills, before.totals.drills);
    EXPECT_EQ(after.totals.answers, before.totals.answers);
    EXPECT_EQ(after.totals.bestScore, before.totals.bestScore);
    EXPECT_EQ(after.drills.size(), before.drills.size());
}

// A history of the layout before the practice: its drills become plain ones, and a practice
// drill recorded on top of it says so; the kind takes no other value.
TEST(SchemaMigration, AThirdVersionHistoryMarksItsDrillsPlainAndTakesAPracticeDrill) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistoryOfVersion(file, aFirstVersionDrill(), 3);
    const auto questionsBefore = testing_support::recordedQuestions(file);

    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        recorder.drillStarted(46371.5, 0, history::DrillKind::practice);
        recorder.questionOpened(u'p', 0);
        recorder.answerJudged(
            {.asked = u'p', .typed = u's', .right = false, .powerLeft = 90, .judgedAt = 800'000});
        recorder.drillEnded({.finalScore = 0, .endedAt = 900'000, .drilledMs = 900});
    }
    EXPECT_TRUE(lines.empty()) << lines.front();

    history::Database database(file, history::OpenMode::readWriteCreate);
    EXPECT_EQ(history::schemaVersion(database), history::currentSchemaVersion);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM drill WHERE id = 1 AND kind = 'plain'"),
              1);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM drill WHERE id = 2 AND kind = 'practice'"),
              1);
    EXPECT_EQ(testing_support::recordedQuestions(file).size(), questionsBefore.size() + 1);
    testing_support::expectTalliesToMatchTheirRecount(file, radicalTallies, 3);
    EXPECT_THROW(database.execute("UPDATE drill SET kind = 'drill' WHERE id = 1"),
                 history::DatabaseError);
}

// A history of the layout before the shapes drill takes shape answers into tables of their own;
// their tallies match a count of the answers, ESC and a timeout counting as the radicals' do, and
// the radicals' figures do not move.
TEST(SchemaMigration, AFourthVersionHistoryTakesShapeAnswersInTablesOfTheirOwn) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistoryOfVersion(file, aFirstVersionDrill(), 4);
    const history::ProgressSummary before = history::readProgress(file);
    {
        history::Database database(file, history::OpenMode::readWriteCreate);
        history::migrate(database);
        database.execute("INSERT INTO shape_drill VALUES (1, 0, 9000, 3, 20, 0, 9000)");
        // The shape 冖 of 月 (b): right, typed as 心 (p) and as 尸 (S, upper case), timed out,
        // left with ESC; a digit typed is no letter and no confusion.
        for (const char* typed : {"98", "112", "83", "NULL", "27", "49", "98"})
            database.execute(std::string("INSERT INTO shape_question (drill_id, shape, letter, "
                                         "cangjie_version, typed, right, power_left, response_ms, "
                                         "judged_at_ms, score_after, level) VALUES (1, '冖', "
                                         "'b', 3, ") +
                             typed + ", " + (std::string(typed) == "98" ? "1" : "0") +
                             ", 50, 700, 1000, 10, 0)");
    }
    testing_support::expectTalliesToMatchTheirRecount(
        file,
        {{"SELECT shape, answers, right_answers FROM shape_tally",
          "SELECT shape, count(*), sum(right) FROM shape_question WHERE typed IS NOT 27 "
          "GROUP BY shape"},
         {"SELECT typed_letter, answers FROM shape_confusion_tally ORDER BY typed_letter",
          "SELECT 'p', 1 UNION ALL SELECT 's', 1"}},
        2);
    history::Database database(file, history::OpenMode::readOnly);
    EXPECT_EQ(database.queryNumber("SELECT answers FROM shape_tally"), 6);
    EXPECT_EQ(database.queryNumber("SELECT right_answers FROM shape_tally"), 2);
    const history::ProgressSummary after = history::readProgress(file);
    EXPECT_EQ(after.totals.answers, before.totals.answers);
    EXPECT_EQ(after.drills.size(), before.drills.size());
}

// A history written by a newer program is refused and left as it was, whatever its layout.
TEST(SchemaMigration, ANewerHistoryIsRefusedUntouched) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistory(file, aFirstVersionDrill());
    history::Database database(file, history::OpenMode::readWriteCreate);
    database.execute("PRAGMA user_version = " + std::to_string(history::currentSchemaVersion + 1));
    EXPECT_THROW(history::migrate(database), history::NewerSchemaError);
    EXPECT_EQ(history::schemaVersion(database), history::currentSchemaVersion + 1);
    EXPECT_EQ(database.queryNumber("SELECT count(*) FROM question"), 4);
}

} // namespace
