// A history damaged anywhere, in any of its tables or indexes, or cut short: the drill finds it
// before its first write, moves it aside once and records into a new history; the damaged bytes
// are kept as they were, and their export writes every question that can still be read.
#include "history/character_replay.h"
#include "history/csv_export.h"
#include "history/damaged_history.h"
#include "history/history_recorder.h"
#include "history/history_writer.h"
#include "history/progress_query.h"
#include "history/shape_replay.h"
#include "tests/history/damaged_file.h"
#include "tests/history/history_fixture.h"
#include "tests/history/scripted_drill.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::contentsOf;
using testing_support::damagedCopiesBeside;
using testing_support::PageTree;

constexpr int radicalQuestions = 3000;
constexpr int characterQuestions = 600;
constexpr int shapeQuestions = 400;
constexpr std::size_t scriptAnswers = 7;

// A history of many pages in every tree that grows: one long drill of radicals, two characters
// drills of many characters, some missed at one letter or another, and a shapes drill.
void writeLongHistory(const std::filesystem::path& file) {
    testing_support::FixtureDrill drill{
        .startedAtMs = 1'700'000'000'000, .finalScore = 500, .drilledMs = 600'000, .questions = {}};
    for (int i = 0; i < radicalQuestions; ++i)
        drill.questions.push_back({.asked = static_cast<char>('a' + i % 23),
                                   .typed = static_cast<char16_t>(u'a' + i % 7),
                                   .right = i % 23 == 0,
                                   .powerLeft = 40 + i % 50,
                                   .responseMs = 300 + i % 900});
    testing_support::writeHistory(file, {drill});
    history::HistoryWriter writer(file);
    std::optional<std::int64_t> drillId;
    for (int i = 0; i < characterQuestions; ++i) {
        if (i == characterQuestions / 2)
            drillId.reset();
        const bool right = i % 3 != 0;
        history::CharacterQuestionRow question{
            .character = static_cast<char32_t>(0x4E00 + i % 250),
            .cangjieVersion = i < characterQuestions / 2 ? 3 : 5,
            .letters = std::string(static_cast<std::size_t>(i % 4), 'a'),
            .wrongTyped = right ? std::nullopt : std::optional<char16_t>(u'q'),
            .wrongPosition = right ? std::nullopt : std::optional<int>(i % 4),
            .right = right,
            .powerLeft = 90 - i % 80,
            .letterMs = "400,900",
            .responseMs = 900 + i,
            .judgedAtMs = 1'700'000'200'000 + i * 1000LL};
        drillId = writer.writeCharacterAnswer(
            drillId, {.startedAtMs = 1'700'000'200'000 + (drillId ? 0 : i), .cangjieVersion = 3},
            question);
    }
    std::optional<std::int64_t> shapeDrillId;
    for (int i = 0; i < shapeQuestions; ++i) {
        const history::ShapeQuestionRow question{.shape =
                                                     "the shape numbered " + std::to_string(i % 70),
                                                 .letter = static_cast<char>('a' + i % 23),
                                                 .cangjieVersion = 3,
                                                 .typed = static_cast<char16_t>(u'a' + i % 5),
                                                 .right = i % 5 == 0,
                                                 .powerLeft = 30 + i % 60,
                                                 .responseMs = 500 + i,
                                                 .judgedAtMs = 1'700'000'400'000 + i * 1000LL};
        shapeDrillId = writer.writeShapeAnswer(
            shapeDrillId, {.startedAtMs = 1'700'000'400'000, .cangjieVersion = 3}, question);
    }
}

const std::filesystem::path& longHistory() {
    static TemporaryFolder folder;
    static const std::filesystem::path file = [] {
        const auto written = folder / "long.sqlite";
        writeLongHistory(written);
        return written;
    }();
    return file;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A row with its drill's start and its number within the drill left out, which a damaged
// history may not give as the whole one did.
std::string withoutStartAndNumber(const std::string& row) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(row);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (fields.size() < 3)
        return row;
    fields[1].clear();
    fields[2].clear();
    std::string joined;
    for (const std::string& each : fields)
        joined += each + ',';
    return joined;
}

// The first row exported that is not a row of the whole history's export after the rows
// before it; none when every row is.
std::optional<std::string> firstRowNotAmong(const std::vector<std::string>& rows,
                                            const std::vector<std::string>& whole) {
    auto next = whole.begin();
    for (const std::string& row : rows) {
        next = std::find_if(next, whole.end(), [&](const std::string& wholeRow) {
            return withoutStartAndNumber(wholeRow) == withoutStartAndNumber(row);
        });
        if (next == whole.end())
            return row;
        ++next;
    }
    return std::nullopt;
}

// What the export of the damaged bytes still holds.
enum class Kept {
    everyQuestion, // the damage lies outside the questions' own pages
    someQuestions, // a page of questions lost, those on the others written
    noQuestion,    // the layout itself is lost
};

struct Damage {
    std::string name;
    std::function<void(const std::filesystem::path& file)> make;
    Kept kept;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

Kept keptWhenLost(const std::string& tree) {
    if (tree == "sqlite_schema")
        return Kept::noQuestion;
    return tree == "question" || tree == "character_question" || tree == "shape_question"
               ? Kept::someQuestions
               : Kept::everyQuestion;
}

std::vector<Damage> damages() {
    std::vector<Damage> all;
    for (const PageTree& tree : testing_support::pageTreesOf(longHistory())) {
        const std::uint32_t page = testing_support::middleLeafOf(longHistory(), tree.root);
        all.push_back({"ZeroedPageOf_" + tree.name,
                       [page](const auto& file) { testing_support::zeroPage(file, page); },
                       keptWhenLost(tree.name)});
        all.push_back({"FlippedBytesOf_" + tree.name,
                       [page](const auto& file) { testing_support::flipPageHeader(file, page); },
                       keptWhenLost(tree.name)});
    }
    all.push_back({"CutShort",
                   [](const auto& file) {
                       testing_support::cutShort(file, std::filesystem::file_size(file) / 2);
                   },
                   Kept::someQuestions});
    return all;
}

class DamagedHistory : public ::testing::TestWithParam<Damage> {
protected:
    DamagedHistory() {
        std::filesystem::copy_file(longHistory(), file);
        GetParam().make(file);
        damagedBytes = contentsOf(file);
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder / history::historyFileName;
    std::string damagedBytes;
};

TEST_P(DamagedHistory, TheDrillRecordsIntoANewHistoryAndTheDamagedBytesAreKept) {
    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        testing_support::ScriptedDrill drill;
        drill.setRecorder(recorder);
        drill.play([&] { recorder.open(); });
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string() + " was damaged ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("; it was moved aside as history.sqlite.damaged-"), std::string::npos)
        << lines[0];
    const auto copies = damagedCopiesBeside(file);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), damagedBytes);
    EXPECT_EQ(testing_support::recordedQuestions(file).size(), scriptAnswers);
    EXPECT_EQ(testing_support::recordedDrills(file).size(), 1u);
}

TEST_P(DamagedHistory, ItsExportWritesEveryQuestionThatCanStillBeReadAndLeavesItAsItIs) {
    std::ostringstream whole;
    history::exportQuestions(longHistory(), whole);
    const auto wholeRows = linesOf(whole.str());
    ASSERT_EQ(wholeRows.size(), 1u + radicalQuestions + characterQuestions + shapeQuestions);

    const auto target = folder / "questions.csv";
    std::string toTell;
    EXPECT_FALSE(
        history::exportQuestionsToFile(file, target, toTell, history::WhenDamaged::leaveInPlace));
    EXPECT_TRUE(toTell.starts_with("the history " + file.string() + " is damaged (")) << toTell;
    EXPECT_NE(toTell.find(" that could still be read; "), std::string::npos) << toTell;
    EXPECT_EQ(contentsOf(file), damagedBytes) << "the damaged file is never written";
    EXPECT_TRUE(damagedCopiesBeside(file).empty()) << "nor moved";

    const auto rows = linesOf(contentsOf(target));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], wholeRows[0]) << "the header";
    EXPECT_EQ(firstRowNotAmong(rows, wholeRows), std::nullopt)
        << "a row the history did not hold, or out of order";

    std::ostringstream again;
    const history::ExportReport report = history::exportQuestions(file, again);
    EXPECT_EQ(again.str(), contentsOf(target));
    EXPECT_EQ(report.rowsWritten + 1, static_cast<std::int64_t>(rows.size()));
    EXPECT_FALSE(report.damage.empty());
    const std::int64_t questions = radicalQuestions + characterQuestions + shapeQuestions;
    switch (GetParam().kept) {
    case Kept::everyQuestion:
        EXPECT_EQ(report.rowsWritten, questions);
        EXPECT_EQ(report.rowsUnread, 0);
        EXPECT_FALSE(report.endUnreadable);
        EXPECT_NE(toTell.find("none was lost"), std::string::npos) << toTell;
        break;
    case Kept::someQuestions:
        EXPECT_GT(report.rowsWritten, 0);
        EXPECT_LT(report.rowsWritten, questions);
        if (!report.endUnreadable) {
            EXPECT_EQ(report.rowsWritten + report.rowsUnread, questions);
            EXPECT_NE(toTell.find("; " + std::to_string(report.rowsUnread) + " could not be"),
                      std::string::npos)
                << toTell;
        }
        break;
    case Kept::noQuestion:
        EXPECT_EQ(report.rowsWritten, 0);
        EXPECT_TRUE(report.endUnreadable);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedHistory, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return info.param.name; });

// A page of questions lost in the middle: those before and after it are all written, and the
// count of those lost is exact.
TEST(DamagedHistoryExport, AQuestionPageLostInTheMiddleCostsOnlyItsOwnRows) {
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    std::filesystem::copy_file(longHistory(), file);
    const auto trees = testing_support::pageTreesOf(file);
    const auto question = std::find_if(
        trees.begin(), trees.end(), [](const PageTree& tree) { return tree.name == "question"; });
    ASSERT_NE(question, trees.end());
    testing_support::zeroPage(file, testing_support::middleLeafOf(file, question->root));

    std::ostringstream out;
    const history::ExportReport report = history::exportQuestions(file, out);
    EXPECT_FALSE(report.endUnreadable);
    EXPECT_GT(report.rowsUnread, 10) << "a page holds many questions";
    EXPECT_LT(report.rowsUnread, radicalQuestions / 4);
    EXPECT_EQ(report.rowsWritten,
              radicalQuestions + characterQuestions + shapeQuestions - report.rowsUnread);
    const auto rows = linesOf(out.str());
    EXPECT_TRUE(rows[1].starts_with("1,2023-11-14T22:13:20.000Z,1,a,")) << rows[1];
    EXPECT_TRUE(rows.back().find(",shape,") != std::string::npos) << rows.back();
}

// The programs that only read the history move a damaged one aside as the drill does, once: a
// history started anew in its place meanwhile is left alone.
TEST(DamagedHistoryReading, AReaderMovesTheDamagedFileAsideOnceAndSaysWhere) {
    struct Reader {
        const char* name;
        const char* damagedTree; // one the reader reads
        std::function<void(const std::filesystem::path& file, std::string* toTell)> read;
    };
    const std::vector<Reader> readers{
        {"the progress window's", "letter_tally",
         [](const auto& file, std::string* toTell) { history::readProgress(file, toTell); }},
        {"the characters drill's replay", "character_question_replay",
         [](const auto& file, std::string* toTell) {
             EXPECT_TRUE(history::readPastCharacterAnswers(file, 3, toTell).empty());
         }},
        {"the shapes drill's replay", "shape_question",
         [](const auto& file, std::string* toTell) {
             EXPECT_TRUE(history::readPastShapeAnswers(file, 3, toTell).empty());
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        TemporaryFolder folder;
        const auto file = folder / history::historyFileName;
        std::filesystem::copy_file(longHistory(), file);
        for (const PageTree& tree : testing_support::pageTreesOf(file))
            if (tree.name == reader.damagedTree)
                testing_support::zeroPage(file, testing_support::middleLeafOf(file, tree.root));
        const std::string damagedBytes = contentsOf(file);

        std::string toTell;
        reader.read(file, &toTell);
        EXPECT_TRUE(toTell.starts_with(file.string() + " was damaged (")) << toTell;
        EXPECT_NE(toTell.find("; it was moved aside as history.sqlite.damaged-"), std::string::npos)
            << toTell;
        const auto copies = damagedCopiesBeside(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(contentsOf(copies[0]), damagedBytes);
        EXPECT_FALSE(std::filesystem::exists(file));

        // Another program met the same damage before the file was moved; by the time it
        // moves it, a drill has started a new history there.
        testing_support::writeHistory(file, {{.questions = {{.asked = 'a', .typed = u'a'}}}});
        const std::string newBytes = contentsOf(file);
        EXPECT_NE(history::setAsideAfterReading(file, "database disk image is malformed")
                      .find("has been moved aside already"),
                  std::string::npos);
        EXPECT_EQ(contentsOf(file), newBytes);
        EXPECT_EQ(damagedCopiesBeside(file).size(), 1u);
    }
}

} // namespace
