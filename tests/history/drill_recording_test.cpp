// Recording a drill played in virtual time: the rows its answers leave in the history.
#include "drill/drill_state.h"
#include "history/history_recorder.h"
#include "history/history_writer.h"
#include "history/wall_clock.h"
#include "tests/history/history_fixture.h"
#include "tests/history/scripted_drill.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::RecordedDrill;
using testing_support::RecordedQuestion;
using testing_support::ScriptedDrill;

constexpr double millisecondsPerDay = 86'400'000;
constexpr double unixEpochDay = 25569;

// Wall-clock times are kept in UTC; the tests run in a fixed zone so that they can say which.
void useTimeZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
    _tzset();
#else
    setenv("TZ", zone, 1);
    tzset();
#endif
}

std::int64_t utcMsOfVirtualTime(double elapsedMs) {
    return std::llround((testing_support::VirtualRuntime::startDateTime - unixEpochDay) *
                        millisecondsPerDay) +
           std::llround(elapsedMs);
}

// The history's lines, kept instead of printed.
struct Reports {
    std::vector<std::string> lines;
    history::HistoryRecorder::Report sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

void expectRowsOfTheScript(const ScriptedDrill& drill, const std::filesystem::path& file) {
    const std::vector<RecordedQuestion> questions = testing_support::recordedQuestions(file);
    ASSERT_EQ(questions.size(), drill.answers().size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const ScriptedDrill::Answer& expected = drill.answers()[i];
        SCOPED_TRACE("answer " + std::to_string(i + 1));
        EXPECT_EQ(questions[i].drillId, 1);
        EXPECT_EQ(questions[i].asked, static_cast<char>(expected.asked));
        EXPECT_EQ(questions[i].typed, expected.typed);
        EXPECT_EQ(questions[i].right, expected.right);
        EXPECT_EQ(questions[i].powerLeft, expected.powerLeft);
        EXPECT_EQ(questions[i].responseMs, expected.responseMs);
    }

    const std::vector<RecordedDrill> drills = testing_support::recordedDrills(file);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].startedAtMs, utcMsOfVirtualTime(drill.firstQuestionAt()));
    EXPECT_EQ(drills[0].endedAtMs, utcMsOfVirtualTime(drill.lastKeyAt()));
    EXPECT_EQ(drills[0].finalScore, drill.finalScore());
    EXPECT_EQ(drills[0].highestLevel, 0);
    EXPECT_FALSE(drills[0].graduated);
    EXPECT_EQ(drills[0].drilledMs, std::llround(drill.lastKeyAt() - drill.firstTickAt()));
}

class ScriptedDrillRecorded : public ::testing::TestWithParam<bool> {
protected:
    ScriptedDrillRecorded() { useTimeZone("UTC0"); }
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "kestrova" / history::historyFileName;
    Reports reports;
};

// Opened after the first frame as the program does, or left to the first answer.
TEST_P(ScriptedDrillRecorded, LeavesOneRowPerJudgedAnswerAndTheDrillsRow) {
    const bool openedAfterStart = GetParam();
    history::HistoryRecorder recorder(file, reports.sink());
    ScriptedDrill drill;
    drill.setRecorder(recorder);
    drill.play([&] {
        if (openedAfterStart)
            recorder.open();
    });

    // Right, wrong, the digit 1, a timeout, ESC and Cancel, right, ESC and OK.
    ASSERT_EQ(drill.answers().size(), 7u);
    EXPECT_TRUE(drill.answers()[0].right);
    EXPECT_EQ(drill.answers()[3].typed, std::nullopt);
    EXPECT_TRUE(drill.answers()[5].right);
    expectRowsOfTheScript(drill, file);
    EXPECT_TRUE(reports.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Opening, ScriptedDrillRecorded, ::testing::Bool(), [](const auto& info) {
    return info.param ? "AfterTheFirstFrame" : "AtTheFirstAnswer";
});

// The user's folder may be named in any script, as a Chinese learner's is on Windows.
TEST(DrillRecording, AHistoryInAFolderNamedBeyondAsciiKeepsTheDrill) {
    useTimeZone("UTC0");
    TemporaryFolder folder;
    const auto file = folder / u8"王小明" / "kestrova" / history::historyFileName;
    Reports reports;
    history::HistoryRecorder recorder(file, reports.sink());
    ScriptedDrill drill;
    drill.setRecorder(recorder);
    drill.play([&] { recorder.open(); });
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
    EXPECT_TRUE(std::filesystem::exists(file)) << "the history is where it was asked to be";
    expectRowsOfTheScript(drill, file);
}

TEST(DrillRecording, TheGraduatingDrillIsMarkedAndItsFinalEscIsNoAnswer) {
    useTimeZone("UTC0");
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    history::HistoryRecorder recorder(file, [](const std::string&) {});
    ScriptedDrill drill;
    drill.setRecorder(recorder);
    drill.form.create();
    drill.form.activate();
    drill.runtime.advance(41 * 20 + 2000);
    setCaptionNumber(drill.form.txtScore, 75'000);
    const char16_t asked = drill.form.c;
    drill.form.typeCharacter(asked); // 99 points: the next question graduates
    drill.runtime.advance(10);
    ASSERT_TRUE(drill.form.txtSay.caption().starts_with(u"恭喜你，\r"));

    const std::vector<RecordedQuestion> questions = testing_support::recordedQuestions(file);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].asked, static_cast<char>(asked));
    EXPECT_TRUE(questions[0].right);
    const std::vector<RecordedDrill> drills = testing_support::recordedDrills(file);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_TRUE(drills[0].graduated);
    EXPECT_EQ(drills[0].finalScore, 75'099);
}

TEST(DrillRecording, AKeyTypedBeforeTheFirstQuestionAnswersNothing) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    history::HistoryRecorder recorder(file, [](const std::string&) {});
    ScriptedDrill drill;
    drill.setRecorder(recorder);
    drill.form.create();
    drill.form.activate();
    recorder.open();
    ASSERT_TRUE(recorder.recording()) << "the opening, on its own thread, is over";
    drill.runtime.advance(100);
    drill.form.typeCharacter(u'a');
    EXPECT_EQ(captionNumber(drill.form.txtScore), 0) << "judged wrong against \"--\"";
    EXPECT_TRUE(testing_support::recordedQuestions(file).empty());
    EXPECT_TRUE(testing_support::recordedDrills(file).empty());
}

struct ZoneCase {
    const char* zone;
    double localDateTime;
    std::int64_t utcMs;
};

// And back, as the replays of past answers read them (from the epoch on, which every C library
// makes).
TEST(WallClock, LocalDateTimesBecomeUtcMillisecondsInTheirZoneAndBack) {
    const std::vector<ZoneCase> cases{
        {"UTC0", 25569.0, 0},                                       // the Unix epoch
        {"UTC0", 46371.5 + 1.0 / 86'400'000, 1'797'336'000'001},    // 15 Dec 2026 12:00:00.001
        {"CET-1CEST,M3.5.0,M10.5.0/3", 46371.5, 1'797'332'400'000}, // winter: UTC+1
        {"CET-1CEST,M3.5.0,M10.5.0/3", 46188.5, 1'781'517'600'000}, // 15 Jun 2026: UTC+2
        {"UTC0", 25568.75, -21'600'000},                            // before the epoch
    };
    for (const ZoneCase& each : cases) {
        useTimeZone(each.zone);
        EXPECT_EQ(history::unixMsFromLocalDateTime(each.localDateTime), each.utcMs)
            << each.zone << " " << each.localDateTime;
        if (each.utcMs >= 0) {
            EXPECT_NEAR(history::localDateTimeFromUnixMs(each.utcMs), each.localDateTime,
                        0.5 / 86'400'000)
                << each.zone << " " << each.utcMs;
        }
    }
    useTimeZone("UTC0");
}

// Two programs drilling at once each commit their answers; their writes wait for each other
// instead of failing.
TEST(DrillRecording, TwoWritersAtOnceBothKeepEveryAnswer) {
#ifdef _WIN32
    GTEST_SKIP() << "under Wine two writers committing back to back keep each other waiting "
                    "past the writer's wait, at the opening and between answers";
#endif
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    constexpr int answersEach = 300;
    std::vector<std::string> failures;
    std::mutex failuresMutex;
    auto drill = [&](char letter) {
        history::HistoryRecorder recorder(file, [&](const std::string& line) {
            const std::lock_guard lock(failuresMutex);
            failures.push_back(line);
        });
        recorder.drillStarted(46371.5, 0);
        for (int i = 0; i < answersEach; ++i) {
            recorder.questionOpened(letter, i * 1000);
            recorder.answerJudged({.asked = static_cast<char16_t>(letter),
                                   .typed = static_cast<char16_t>(letter),
                                   .right = true,
                                   .powerLeft = 90,
                                   .judgedAt = i * 1000 + 500,
                                   .scoreAfter = 90 * (i + 1)});
        }
    };
    std::thread first(drill, 'a');
    std::thread second(drill, 'b');
    first.join();
    second.join();

    EXPECT_TRUE(failures.empty()) << failures.front();
    const std::vector<RecordedQuestion> questions = testing_support::recordedQuestions(file);
    EXPECT_EQ(questions.size(), 2u * answersEach);
    const std::vector<RecordedDrill> drills = testing_support::recordedDrills(file);
    ASSERT_EQ(drills.size(), 2u);
    EXPECT_EQ(drills[0].finalScore, 90 * answersEach);
    EXPECT_EQ(drills[1].finalScore, 90 * answersEach);
}

// The log grows by every answer; while the drill goes on it is copied back into the file on the
// checkpointer's thread, and once all of it is, the next answer begins it again from the start.
TEST(DrillRecording, TheLogIsCopiedBackAndBegunAgainWhileTheDrillGoesOn) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    std::filesystem::path log = file;
    log += "-wal";
    // Twice the pages at which the log is copied back, with their frame headers.
    const std::uintmax_t twiceTheLimit =
        std::uintmax_t{2} * history::HistoryWriter::checkpointPages * (4096 + 24);
    history::HistoryRecorder recorder(file, [](const std::string&) {});
    recorder.drillStarted(46371.5, 0);
    int answered = 0;
    const auto answer = [&] {
        const auto asked = static_cast<char16_t>(u'a' + answered % 23);
        const ui::Instant opened = answered * 1'000'000LL;
        recorder.questionOpened(asked, opened);
        recorder.answerJudged({.asked = asked,
                               .typed = asked,
                               .right = true,
                               .powerLeft = 90,
                               .judgedAt = opened + 300'000 + (answered % 997) * 1000,
                               .scoreAfter = 90LL * ++answered});
    };
    answer();
    const std::uintmax_t sizeAtFirstAnswer = std::filesystem::file_size(file);
    // Faster than anyone types, so that the log outgrows its limit.
    while (std::filesystem::file_size(log) <= twiceTheLimit)
        answer();
    // Then at a drill's pace, faster still than a drill goes: the copy, on its own thread, keeps
    // up; a very busy machine may take long.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::file_size(log) > twiceTheLimit &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        answer();
    }
    ASSERT_TRUE(recorder.recording());
    EXPECT_GT(std::filesystem::file_size(file), sizeAtFirstAnswer)
        << "no page of the log was copied back";
    EXPECT_LE(std::filesystem::file_size(log), twiceTheLimit) << "the log was never begun again";
}

// The writer's connection keeps the pages it has read or written in memory; a history that grows
// all day must not take the program's memory with it.
TEST(DrillRecording, TheWritersPageCacheStaysSmallAsTheHistoryGrows) {
    TemporaryFolder folder;
    history::HistoryWriter writer(folder / history::historyFileName);
    constexpr int answers = 20'000;
    std::optional<std::int64_t> drillId;
    for (int i = 0; i < answers; ++i)
        drillId = writer.writeAnswer(drillId, {.startedAtMs = 0, .finalScore = 90LL * i},
                                     {.asked = static_cast<char>('a' + i % 24),
                                      .typed = static_cast<char16_t>(u'a' + i % 24),
                                      .right = true,
                                      .powerLeft = 90,
                                      .responseMs = 300 + i % 997});
    int cached = 0;
    int highest = 0;
    ASSERT_EQ(sqlite3_db_status(writer.database().handle(), SQLITE_DBSTATUS_CACHE_USED, &cached,
                                &highest, 0),
              SQLITE_OK);
    const auto pageCount = writer.database().queryNumber("PRAGMA page_count");
    EXPECT_GT(pageCount * 4096, 2 * history::HistoryWriter::pageCacheBytes)
        << "the history is too small to show the cache's bound";
    EXPECT_LE(cached, history::HistoryWriter::pageCacheBytes * 5 / 4);
}

} // namespace
