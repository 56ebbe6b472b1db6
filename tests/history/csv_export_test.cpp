// The history exported as comma-separated values.
#include "history/csv_export.h"
#include "history/history_recorder.h"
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

TEST(CsvExport, AMissingHistoryGivesTheHeaderAlone) {
    TemporaryFolder folder;
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), exportHeader);
    EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite"));
}

} // namespace
