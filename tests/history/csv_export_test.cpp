// The history exported as comma-separated values.
#include "history/csv_export.h"
#include "history/history_writer.h"
#include "tests/history/export_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::exportHeader;
using testing_support::exportOfEveryKindOfAnswer;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder named in letters of no single code page, as the user's may be.
const std::filesystem::path folderOfAnyName = u8"練習 ünïcode";

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},         {"a", "a"},         {"日", "日"},
        {",", "\",\""},   {"\"", "\"\"\"\""}, {"a\"b", "\"a\"\"b\""},
        {"\r", "\"\r\""}, {"\n", "\"\n\""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(history::csvField(text), field) << text;
}

TEST(CsvExport, EveryQuestionIsOneRowOldestFirst) {
    TemporaryFolder folder;
    testing_support::writeHistory(folder / "history.sqlite",
                                  testing_support::drillsOfEveryKindOfAnswer());
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), exportOfEveryKindOfAnswer);
}

// The characters drill's questions follow the radicals', in the same columns.
TEST(CsvExport, TheCharacterQuestionsFollowTheRadicalsOnes) {
    TemporaryFolder folder;
    testing_support::writeHistoryOfEveryKindOfAnswer(folder / "history.sqlite");
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), testing_support::exportOfEveryKindOfQuestion);
}

// The shapes drill's questions follow the characters', the shape's letter as asked and its name
// as the character.
TEST(CsvExport, TheShapeQuestionsFollowTheCharactersOnes) {
    TemporaryFolder folder;
    const auto file = folder / "history.sqlite";
    testing_support::writeHistoryOfEveryKindOfAnswer(file);
    {
        history::HistoryWriter writer(file);
        const history::ShapeDrillRow drill{.startedAtMs = 1'700'000'300'000, .cangjieVersion = 5};
        const auto id = writer.writeShapeAnswer(std::nullopt, drill,
                                                {.shape = "冖",
                                                 .letter = 'b',
                                                 .cangjieVersion = 5,
                                                 .typed = u'B',
                                                 .right = true,
                                                 .powerLeft = 80,
                                                 .responseMs = 900});
        writer.writeShapeAnswer(id, drill,
                                {.shape = "the top of 然",
                                 .letter = 'b',
                                 .cangjieVersion = 5,
                                 .typed = u's',
                                 .right = false,
                                 .powerLeft = 60,
                                 .responseMs = 1500});
        writer.writeShapeAnswer(id, drill,
                                {.shape = "勹",
                                 .letter = 'p',
                                 .cangjieVersion = 5,
                                 .typed = std::nullopt,
                                 .right = false,
                                 .powerLeft = 1,
                                 .responseMs = 19'600});
    }
    std::ostringstream out;
    history::exportQuestions(file, out);
    EXPECT_EQ(out.str(),
              testing_support::exportOfEveryKindOfQuestion +
                  "1,2023-11-14T22:18:20.000Z,1,b,月,letter,B,66,1,80,900,shape,冖,5,,,\r\n"
                  "1,2023-11-14T22:18:20.000Z,2,b,月,letter,s,115,0,60,1500,shape,"
                  "the top of 然,5,,,\r\n"
                  "1,2023-11-14T22:18:20.000Z,3,p,心,timeout,,,0,1,19600,shape,勹,5,,,\r\n");
}

// A history of the layout before the characters drill exports its radicals alone.
TEST(CsvExport, AHistoryFromBeforeTheCharactersDrillExportsItsRadicals) {
    TemporaryFolder folder;
    testing_support::writeHistoryOfVersion(folder / "history.sqlite",
                                           testing_support::drillsOfEveryKindOfAnswer(), 2);
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), exportOfEveryKindOfAnswer);
}

TEST(CsvExport, AMissingHistoryGivesTheHeaderAlone) {
    TemporaryFolder folder;
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), exportHeader);
    EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite"));
}

TEST(CsvExport, ReadsAndWritesFilesInAFolderOfAnyName) {
    TemporaryFolder folder;
    const std::filesystem::path named = folder / folderOfAnyName;
    std::filesystem::create_directory(named);
    testing_support::writeHistoryOfEveryKindOfAnswer(named / "history.sqlite");
    std::string whyNot;
    ASSERT_TRUE(history::exportQuestionsToFile(named / "history.sqlite", named / u8"問題.csv",
                                               whyNot, history::WhenDamaged::moveAside))
        << whyNot;
    EXPECT_EQ(contentsOf(named / u8"問題.csv"), testing_support::exportOfEveryKindOfQuestion);
}

TEST(CsvExport, AFileThatCannotBeWrittenIsNamedInTheReason) {
    TemporaryFolder folder;
    const std::filesystem::path target = folder / folderOfAnyName / "questions.csv";
    std::string whyNot;
    EXPECT_FALSE(history::exportQuestionsToFile(folder / "history.sqlite", target, whyNot,
                                                history::WhenDamaged::moveAside));
    EXPECT_TRUE(whyNot.starts_with("cannot write " + target.string())) << whyNot;
}

} // namespace
