// Reading the progress summary from histories of known counts.
#include "history/database.h"
#include "history/progress_query.h"
#include "tests/history/export_fixture.h"
#include "tests/history/history_fixture.h"
#include "tests/support/window_text.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace {

using scratch::TemporaryFolder;
using testing_support::esc;
using testing_support::FixtureDrill;
using testing_support::FixtureQuestion;

FixtureQuestion typed(char asked, char16_t key, bool right, int responseMs) {
    return {
        .asked = asked, .typed = key, .right = right, .powerLeft = 50, .responseMs = responseMs};
}

FixtureQuestion timedOut(char asked) {
    return {
        .asked = asked, .typed = std::nullopt, .right = false, .powerLeft = 1, .responseMs = 19600};
}

// Two drills, the later one written first.
std::vector<FixtureDrill> twoDrills() {
    FixtureDrill later{.startedAtMs = 1'700'000'100'000,
                       .finalScore = 300,
                       .highestLevel = 0,
                       .graduated = false,
                       .drilledMs = 60'000,
                       .questions = {
                           typed('a', u'a', true, 500),
                           typed('a', u'A', true, 700),
                           typed('a', u'w', false, 900),
                           timedOut('a'),
                           typed('a', esc, false, 300), // ESC: not an answer
                           typed('b', u'b', true, 400),
                           typed('b', u'b', true, 600),
                           typed('c', u'x', false, 800), // x is not a letter of the drill
                           typed('c', u'1', false, 1000),
                       }};
    FixtureDrill earlier{.startedAtMs = 1'700'000'000'000,
                         .finalScore = 76'000,
                         .highestLevel = 75,
                         .graduated = true,
                         .drilledMs = 120'000,
                         .questions = {
                             typed('c', u'W', false, 1200),
                             typed('c', u'w', false, 1500),
                             timedOut('d'),
                             typed('e', esc, false, 100),
                             typed('w', u'a', false, 300),
                             typed('y', u'z', false, 700), // z neither
                             typed('y', u'y', true, 650),
                         }};
    return {later, earlier};
}

struct ExpectedLetter {
    char letter;
    std::int64_t asked;
    std::int64_t right;
    std::int64_t medianMs;
};

// What twoDrills() must read as; every letter not listed was never asked.
const std::vector<ExpectedLetter> askedLetters{
    {'a', 4, 2, 700},  // typed 500, 700, 900; the timeout has no response, ESC no answer
    {'b', 2, 2, 500},  // an even count: the mean of 400 and 600
    {'c', 4, 0, 1100}, // 800, 1000, 1200, 1500
    {'d', 1, 0, -1},   // only a timeout
    {'w', 1, 0, 300},  {'y', 2, 1, 675},
};

void expectSummaryOfTwoDrills(const history::ProgressSummary& summary) {
    ASSERT_EQ(summary.drills.size(), 2u);
    EXPECT_EQ(summary.drills[0].startedAtMs, 1'700'000'000'000) << "oldest first";
    EXPECT_EQ(summary.drills[0].finalScore, 76'000);
    EXPECT_TRUE(summary.drills[0].graduated);
    EXPECT_EQ(summary.drills[1].startedAtMs, 1'700'000'100'000);
    EXPECT_EQ(summary.drills[1].finalScore, 300);
    EXPECT_FALSE(summary.drills[1].graduated);

    const std::string tableOrder = "abcdefghijklmnopqrstuvwy";
    ASSERT_EQ(summary.letters.size(), tableOrder.size());
    for (std::size_t i = 0; i < tableOrder.size(); ++i) {
        const history::LetterStats& stats = summary.letters[i];
        ASSERT_EQ(stats.letter, tableOrder[i]);
        ExpectedLetter expected{stats.letter, 0, 0, -1};
        for (const ExpectedLetter& listed : askedLetters)
            if (listed.letter == stats.letter)
                expected = listed;
        EXPECT_EQ(stats.asked, expected.asked) << stats.letter;
        EXPECT_EQ(stats.right, expected.right) << stats.letter;
        EXPECT_EQ(stats.medianResponseMs, expected.medianMs) << stats.letter;
    }

    ASSERT_EQ(summary.confusions.size(), 3u);
    EXPECT_EQ(summary.confusions[0].asked, 'c'); // typed W and w
    EXPECT_EQ(summary.confusions[0].typed, 'w');
    EXPECT_EQ(summary.confusions[0].count, 2);
    EXPECT_EQ(summary.confusions[1].asked, 'a'); // ties in letter order
    EXPECT_EQ(summary.confusions[1].typed, 'w');
    EXPECT_EQ(summary.confusions[1].count, 1);
    EXPECT_EQ(summary.confusions[2].asked, 'w');
    EXPECT_EQ(summary.confusions[2].typed, 'a');
    EXPECT_EQ(summary.confusions[2].count, 1);

    EXPECT_EQ(summary.totals.drills, 2);
    EXPECT_EQ(summary.totals.answers, 14);
    EXPECT_EQ(summary.totals.drilledMs, 180'000);
    EXPECT_EQ(summary.totals.bestScore, 76'000);
    EXPECT_EQ(summary.totals.graduations, 1);
    EXPECT_FALSE(summary.empty());
}

void expectEmpty(const history::ProgressSummary& summary) {
    EXPECT_TRUE(summary.empty());
    EXPECT_TRUE(summary.drills.empty());
    EXPECT_TRUE(summary.confusions.empty());
    ASSERT_EQ(summary.letters.size(), 24u);
    for (const history::LetterStats& stats : summary.letters) {
        EXPECT_EQ(stats.asked, 0);
        EXPECT_EQ(stats.medianResponseMs, -1);
    }
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

using HistoryWriter = void (*)(const std::filesystem::path&, const std::vector<FixtureDrill>&);

class ProgressOfEveryVersion : public ::testing::TestWithParam<HistoryWriter> {};

TEST_P(ProgressOfEveryVersion, CountsEachLetterTheMediansTheConfusionsAndTheTotals) {
    TemporaryFolder folder;
    GetParam()(folder / "history.sqlite", twoDrills());
    std::string whyNot;
    expectSummaryOfTwoDrills(history::readProgress(folder / "history.sqlite", &whyNot));
    EXPECT_EQ(whyNot, "");
}

void writeSecondVersionHistory(const std::filesystem::path& file,
                               const std::vector<FixtureDrill>& drills) {
    testing_support::writeHistoryOfVersion(file, drills, 2);
}

constexpr const char* historyNames[] = {"Current", "WrittenByTheFirstVersion",
                                        "WrittenByTheSecondVersion"};

INSTANTIATE_TEST_SUITE_P(Histories, ProgressOfEveryVersion,
                         ::testing::Values(&testing_support::writeHistory,
                                           &testing_support::writeFirstVersionHistory,
                                           &writeSecondVersionHistory),
                         [](const auto& info) { return historyNames[info.index]; });

// The characters drill's tallies, by code point and version; its wrong characters typed inside
// codes, with the right letters before them; ESC is no answer.
TEST(ProgressReading, CountsEachCharacterAndEachWrongCharacterInsideCodes) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    testing_support::writeHistoryOfEveryKindOfAnswer(file);
    const history::ProgressSummary summary = history::readProgress(file);
    struct Tally {
        char32_t character;
        int version;
        std::int64_t answers;
        std::int64_t right;
    };
    const std::vector<Tally> tallies{{U'日', 3, 1, 0},
                                     {U'明', 3, 1, 1},
                                     {U'月', 5, 1, 1},
                                     {U'面', 3, 1, 0},
                                     {U'\U0002000B', 3, 1, 0}};
    ASSERT_EQ(summary.characters.size(), tallies.size());
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        EXPECT_EQ(summary.characters[i].character, tallies[i].character) << i;
        EXPECT_EQ(summary.characters[i].cangjieVersion, tallies[i].version) << i;
        EXPECT_EQ(summary.characters[i].answers, tallies[i].answers) << i;
        EXPECT_EQ(summary.characters[i].right, tallies[i].right) << i;
    }
    ASSERT_EQ(summary.codeSlips.size(), 2u);
    EXPECT_EQ(summary.codeSlips[0].character, U'面');
    EXPECT_EQ(summary.codeSlips[0].lettersBefore, "");
    EXPECT_EQ(summary.codeSlips[0].typed, u'q');
    EXPECT_EQ(summary.codeSlips[1].character, U'\U0002000B');
    EXPECT_EQ(summary.codeSlips[1].lettersBefore, "ab");
    EXPECT_EQ(summary.codeSlips[1].typed, u',');
    EXPECT_EQ(summary.codeSlips[1].count, 1);
    EXPECT_EQ(summary.totals.answers, 7) << "the radicals' answers alone";
}

TEST(ProgressReading, NeverWritesNorCreatesAnything) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    std::string whyNot;
    expectEmpty(history::readProgress(file, &whyNot));
    EXPECT_TRUE(namesIn(folder.path()).empty()) << "a missing history is not created";

    testing_support::writeHistory(file, twoDrills());
    const std::set<std::string> namesBefore = namesIn(folder.path());
    const std::string bytesBefore = contentsOf(file);
    expectSummaryOfTwoDrills(history::readProgress(file));
    EXPECT_EQ(namesIn(folder.path()), namesBefore);
    EXPECT_EQ(contentsOf(file), bytesBefore);
}

TEST(ProgressReading, AFileThatIsNoHistoryReadsAsEmptyAndSaysWhy) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    std::ofstream(file) << "not a database, just some text that is long enough to be a header";
    std::string whyNot;
    expectEmpty(history::readProgress(file, &whyNot));
    EXPECT_NE(whyNot, "");
}

} // namespace

namespace {

// A history of the shapes drill written straight into its tables, the tallies kept by their
// triggers: the shape, the version, the key typed (ESC 27, none when the power ran out), right.
struct ShapeAnswer {
    std::string_view shape;
    char letter;
    int version;
    std::optional<int> typed;
    bool right;
};

void writeShapeHistory(const std::filesystem::path& file, std::span<const ShapeAnswer> answers) {
    testing_support::writeHistory(file, {});
    history::Database database(file, history::OpenMode::readWriteCreate);
    database.execute("INSERT INTO shape_drill VALUES (1, 0, 0, 3, 0, 0, 0)");
    history::Statement insert(database, "INSERT INTO shape_question (drill_id, shape, letter, "
                                        "cangjie_version, typed, right, power_left, response_ms, "
                                        "judged_at_ms, score_after, level) "
                                        "VALUES (1, ?, ?, ?, ?, ?, 10, 900, 0, 0, 0)");
    for (const ShapeAnswer& answer : answers) {
        insert.bind(1, answer.shape);
        insert.bind(2, std::string_view(&answer.letter, 1));
        insert.bind(3, std::int64_t{answer.version});
        insert.bind(4, answer.typed ? std::optional<std::int64_t>(*answer.typed) : std::nullopt);
        insert.bind(5, std::int64_t{answer.right});
        insert.run();
    }
}

} // namespace

TEST(ProgressReading, ReadsEachShapesAnswersItsLastAnswerAndTheLettersTypedForIt) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    const ShapeAnswer answers[] = {
        // 冖 missed as 心's p, then right: known.
        {"冖", 'b', 3, 'p', false},
        {"冖", 'b', 3, 'b', true},
        // 忄 right, then missed twice as 尸's S and once run out: missed.
        {"忄", 'p', 3, 'p', true},
        {"忄", 'p', 3, 'S', false},
        {"忄", 'p', 3, 's', false},
        {"忄", 'p', 3, std::nullopt, false},
        // 匚 right, then ESC, which answers nothing: still known.
        {"匚", 's', 3, 's', true},
        {"匚", 's', 3, 27, false},
        // A digit is no letter of the drill: a miss with no confusion.
        {"凵", 'u', 3, '1', false},
        // Drilled last, in Cangjie 5.
        {"冂", 'b', 5, 'b', true},
    };
    writeShapeHistory(file, answers);
    const history::ProgressSummary summary = history::readProgress(file);
    EXPECT_FALSE(summary.empty());
    EXPECT_EQ(summary.lastShapeVersion, 5);
    struct Tally {
        std::string shape;
        int version;
        std::int64_t answers;
        std::int64_t right;
        bool lastRight;
    };
    const std::vector<Tally> expected{{"冂", 5, 1, 1, true},
                                      {"冖", 3, 2, 1, true},
                                      {"凵", 3, 1, 0, false},
                                      {"匚", 3, 1, 1, true},
                                      {"忄", 3, 4, 1, false}};
    ASSERT_EQ(summary.shapes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].shape);
        EXPECT_EQ(summary.shapes[i].shape, expected[i].shape);
        EXPECT_EQ(summary.shapes[i].cangjieVersion, expected[i].version);
        EXPECT_EQ(summary.shapes[i].answers, expected[i].answers);
        EXPECT_EQ(summary.shapes[i].right, expected[i].right);
        EXPECT_EQ(summary.shapes[i].lastRight, expected[i].lastRight);
    }
    ASSERT_EQ(summary.shapeConfusions.size(), 2u);
    EXPECT_EQ(summary.shapeConfusions[0].shape, "忄");
    EXPECT_EQ(summary.shapeConfusions[0].typed, 's');
    EXPECT_EQ(summary.shapeConfusions[0].count, 2);
    EXPECT_EQ(summary.shapeConfusions[1].shape, "冖");
    EXPECT_EQ(summary.shapeConfusions[1].typed, 'p');
    EXPECT_EQ(summary.shapeConfusions[1].count, 1);
}

TEST(ProgressReading, AHistoryFromBeforeTheShapesDrillHasNoShapes) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    testing_support::writeHistoryOfVersion(file, twoDrills(), 4);
    const history::ProgressSummary summary = history::readProgress(file);
    EXPECT_FALSE(summary.letters.empty());
    EXPECT_EQ(summary.totals.drills, 2);
    EXPECT_TRUE(summary.shapes.empty());
    EXPECT_EQ(summary.lastShapeVersion, 0);
}
