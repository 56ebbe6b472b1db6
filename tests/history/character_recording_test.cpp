// Recording the characters drill: a row for each character question, committed as it is judged,
// its drill's row, its tallies, and the radicals' figures left as they were.
#include "history/database.h"
#include "history/history_recorder.h"
#include "history/progress_query.h"
#include "history/schema.h"
#include "tests/history/history_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::RecordedCharacterQuestion;
using testing_support::useUtc;

// 15 December 2026, 12:00, in UTC.
constexpr double startDateTime = 46371.5;
constexpr std::int64_t startUtcMs = 1'797'336'000'000;
constexpr std::int64_t microsecondsPerMs = 1000;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Question {
    CharacterAnswer answer;
    RecordedCharacterQuestion row;
};

// A question opened at openedMs and judged at judgedMs of the drill's monotonic clock.
CharacterAnswer answerOf(char32_t character, std::u16string typed, std::optional<int> wrongAt,
                         bool right, std::int64_t power, std::vector<std::int64_t> msToEach,
                         std::int64_t openedMs, std::int64_t judgedMs, std::int64_t score) {
    return {.character = character,
            .cangjieVersion = 3,
            .typed = std::move(typed),
            .wrongPosition = wrongAt,
            .right = right,
            .powerLeft = power,
            .msToEachLetter = std::move(msToEach),
            .openedAt = openedMs * microsecondsPerMs,
            .judgedAt = judgedMs * microsecondsPerMs,
            .scoreAfter = score,
            .level = score / 1000,
            .drilledMs = judgedMs};
}

// A whole code, a wrong letter first, a wrong character in the middle of a character beyond the
// Basic Multilingual Plane, and a timeout after one letter.
const std::vector<Question> aCharacterDrill{
    {answerOf(U'明', u"ab", std::nullopt, true, 80, {400, 900}, 1000, 1900, 1080),
     {.drillId = 1,
      .character = U'明',
      .cangjieVersion = 3,
      .letters = "ab",
      .wrongTyped = std::nullopt,
      .wrongPosition = std::nullopt,
      .right = true,
      .powerLeft = 80,
      .letterMs = "400,900",
      .responseMs = 900,
      .judgedAtMs = startUtcMs + 1900,
      .scoreAfter = 1080,
      .level = 1}},
    {answerOf(U'面', u"q", 0, false, 90, {350}, 4000, 4350, 1030),
     {.drillId = 1,
      .character = U'面',
      .cangjieVersion = 3,
      .letters = "",
      .wrongTyped = u'q',
      .wrongPosition = 0,
      .right = false,
      .powerLeft = 90,
      .letterMs = "350",
      .responseMs = 350,
      .judgedAtMs = startUtcMs + 4350,
      .scoreAfter = 1030,
      .level = 1}},
    {answerOf(U'\U0002000B', u"ab1", 2, false, 70, {300, 700, 1500}, 6000, 7500, 980),
     {.drillId = 1,
      .character = U'\U0002000B',
      .cangjieVersion = 3,
      .letters = "ab",
      .wrongTyped = u'1',
      .wrongPosition = 2,
      .right = false,
      .powerLeft = 70,
      .letterMs = "300,700,1500",
      .responseMs = 1500,
      .judgedAtMs = startUtcMs + 7500,
      .scoreAfter = 980,
      .level = 0}},
    {answerOf(U'日', u"a", std::nullopt, false, 0, {5000}, 9000, 28600, 880),
     {.drillId = 1,
      .character = U'日',
      .cangjieVersion = 3,
      .letters = "a",
      .wrongTyped = std::nullopt,
      .wrongPosition = std::nullopt,
      .right = false,
      .powerLeft = 0,
      .letterMs = "5000",
      .responseMs = 19600,
      .judgedAtMs = startUtcMs + 28600,
      .scoreAfter = 880,
      .level = 0}},
};

constexpr DrillEnd aCharacterDrillEnd{
    .finalScore = 880, .endedAt = 30'000'000, .drilledMs = 30'000};

void playCharacterDrill(history::HistoryRecorder& recorder,
                        const std::function<void(std::size_t answered)>& afterEach = {}) {
    recorder.characterDrillStarted(startDateTime, 0, 3);
    for (std::size_t i = 0; i < aCharacterDrill.size(); ++i) {
        recorder.characterAnswered(aCharacterDrill[i].answer);
        if (afterEach)
            afterEach(i + 1);
    }
    recorder.characterDrillEnded(aCharacterDrillEnd);
}

// Each tally the trigger keeps, beside the same count made from the questions themselves.
const std::vector<testing_support::TallyAndRecount> characterTallies{
    {"SELECT character, cangjie_version, answers, right_answers FROM character_tally "
     "ORDER BY 1, 2",
     "SELECT character, cangjie_version, count(*), sum(right) FROM character_question "
     "WHERE wrong_typed IS NOT 27 GROUP BY 1, 2 ORDER BY 1, 2"},
    {"SELECT character, cangjie_version, letters || ':' || wrong_typed, answers "
     "FROM code_slip_tally ORDER BY 1, 2, 3",
     "SELECT character, cangjie_version, letters || ':' || wrong_typed, count(*) "
     "FROM character_question WHERE wrong_typed IS NOT NULL AND wrong_typed <> 27 "
     "GROUP BY 1, 2, 3 "
     "ORDER BY 1, 2, 3"},
};

TEST(CharacterRecording, EachQuestionIsCommittedAsJudgedWithItsDrillsRow) {
    useUtc();
    TemporaryFolder folder;
    const auto file = folder / "kestrova" / history::historyFileName;
    std::vector<std::string> lines;
    history::HistoryRecorder recorder(file,
                                      [&](const std::string& line) { lines.push_back(line); });
    recorder.open();
    playCharacterDrill(recorder, [&](std::size_t answered) {
        // Read by another connection while the recorder is still open: in the file's log, as a
        // program killed at this point leaves it.
        EXPECT_EQ(testing_support::recordedCharacterQuestions(file).size(), answered);
    });
    EXPECT_TRUE(lines.empty()) << lines.front();

    const std::vector<RecordedCharacterQuestion> rows =
        testing_support::recordedCharacterQuestions(file);
    ASSERT_EQ(rows.size(), aCharacterDrill.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], aCharacterDrill[i].row) << "question " << i + 1;

    history::Database database(file, history::OpenMode::readOnly);
    history::Statement drill(database,
                             "SELECT id, started_at_ms, ended_at_ms, cangjie_version, "
                             "final_score, highest_level, drilled_ms FROM character_drill");
    ASSERT_TRUE(drill.step());
    EXPECT_EQ(drill.number(0), 1);
    EXPECT_EQ(drill.number(1), startUtcMs);
    EXPECT_EQ(drill.number(2), startUtcMs + 30'000);
    EXPECT_EQ(drill.number(3), 3);
    EXPECT_EQ(drill.number(4), 880);
    EXPECT_EQ(drill.number(5), 1);
    EXPECT_EQ(drill.number(6), 30'000);
    EXPECT_FALSE(drill.step());
    testing_support::expectTalliesToMatchTheirRecount(file, characterTallies, 4);
}

// The radicals' scores, tallies and totals know nothing of the characters drill.
TEST(CharacterRecording, TheRadicalsFiguresCountNoCharacterAnswer) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistory(
        file, {{.startedAtMs = 1'700'000'000'000,
                .finalScore = 90,
                .drilledMs = 5000,
                .questions = {{.asked = 'a', .typed = u'b', .right = false, .powerLeft = 90}}}});
    {
        history::HistoryRecorder recorder(file, [](const std::string&) {});
        playCharacterDrill(recorder);
    }
    const history::ProgressSummary summary = history::readProgress(file);
    EXPECT_EQ(summary.totals.drills, 1);
    EXPECT_EQ(summary.totals.answers, 1);
    EXPECT_EQ(summary.totals.bestScore, 90);
    EXPECT_EQ(summary.totals.drilledMs, 5000);
    ASSERT_EQ(summary.drills.size(), 1u);
    ASSERT_EQ(summary.confusions.size(), 1u);
    EXPECT_EQ(summary.confusions[0].count, 1) << "the wrong q of 面 is no radical confused";
    EXPECT_EQ(summary.letters[0].asked, 1) << "the a of 日 is no radical asked";
    EXPECT_EQ(testing_support::recordedQuestions(file).size(), 1u);
}

// A drill whose history cannot be kept runs on; one line says why; nothing is thrown.
struct CharacterSituation {
    const char* name;
    std::function<std::filesystem::path(TemporaryFolder&)> make;
    std::string lineHolds;
    std::size_t questionsAfterwards; // in the history file, when it can be read
};

const std::vector<CharacterSituation> characterSituations{
    {"TheHistoryIsOfANewerVersion",
     [](TemporaryFolder& folder) {
         const auto file = folder / history::historyFileName;
         testing_support::writeHistory(file, {});
         history::Database(file, history::OpenMode::readWriteCreate)
             .execute("PRAGMA user_version = 99");
         return file;
     },
     "the drill is not recorded: ", 0},
    {"TheFileIsNoHistory",
     [](TemporaryFolder& folder) {
         const auto file = folder / history::historyFileName;
         std::ofstream(file) << "Notes saved under the wrong name, long enough for a header.\n"
                                "They are worth keeping: the file is moved aside, not lost.\n";
         return file;
     },
     " and a new history starts", aCharacterDrill.size()},
    {"ThereIsNoDataFolder", [](TemporaryFolder&) { return std::filesystem::path(); },
     "the drill is not recorded: there is no data folder to keep it in", 0},
};

void PrintTo(const CharacterSituation& situation, std::ostream* out) {
    *out << situation.name;
}

class CharacterHistoryThatCannotBeKept : public ::testing::TestWithParam<CharacterSituation> {};

TEST_P(CharacterHistoryThatCannotBeKept, OneLineSaysWhyAndTheDrillGoesOn) {
    const CharacterSituation& situation = GetParam();
    TemporaryFolder folder;
    const std::filesystem::path file = situation.make(folder);
    const std::string before = file.empty() ? std::string() : contentsOf(file);
    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        EXPECT_NO_THROW(playCharacterDrill(recorder));
    }
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[1]);
    EXPECT_NE(lines[0].find(situation.lineHolds), std::string::npos) << lines[0];
    if (situation.questionsAfterwards > 0) {
        EXPECT_EQ(testing_support::recordedCharacterQuestions(file).size(),
                  situation.questionsAfterwards);
    } else if (!file.empty()) {
        EXPECT_EQ(contentsOf(file), before) << "a history the program cannot keep is untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, CharacterHistoryThatCannotBeKept,
                         ::testing::ValuesIn(characterSituations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
