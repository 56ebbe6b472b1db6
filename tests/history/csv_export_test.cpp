// The history exported as comma-separated values, by the library and by the program.
#include "history/csv_export.h"
#include "history/history_recorder.h"
#include "tests/history/history_fixture.h"
#include "tests/support/window_text.h"
#include "tools/screen_driver/child_process.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::FixtureDrill;
using testing_support::FixtureQuestion;

const std::string header = "drill,drill_started_utc,question,asked,radical,answer,typed,typed_code,"
                           "right,power_left,response_ms\r\n";

FixtureQuestion typedKey(char asked, char16_t key, bool right, int power, int responseMs) {
    return {
        .asked = asked, .typed = key, .right = right, .powerLeft = power, .responseMs = responseMs};
}

std::vector<FixtureDrill> drillsOfEveryKindOfAnswer() {
    return {FixtureDrill{.startedAtMs = 1'700'000'000'000,
                         .finalScore = 80,
                         .drilledMs = 30'000,
                         .questions = {typedKey('a', u'A', true, 80, 700),
                                       typedKey('b', u',', false, 70, 900),
                                       typedKey('c', u'"', false, 60, 500),
                                       typedKey('d', u'\r', false, 50, 400),
                                       {.asked = 'e',
                                        .typed = std::nullopt,
                                        .powerLeft = 1,
                                        .responseMs = 19'600},
                                       typedKey('f', testing_support::esc, false, 90, 100),
                                       typedKey('g', char16_t{0xD83D}, false, 30, 300)}},
            FixtureDrill{.startedAtMs = 1'700'000'100'000,
                         .finalScore = 0,
                         .drilledMs = 1000,
                         .questions = {typedKey('y', u'x', false, 40, 800)}}};
}

// What drillsOfEveryKindOfAnswer() exports as: quoted where RFC 4180 asks, the half of a
// surrogate pair as U+FFFD.
const std::string exportOfEveryKindOfAnswer =
    header + "1,2023-11-14T22:13:20.000Z,1,a,日,letter,A,65,1,80,700\r\n"
             "1,2023-11-14T22:13:20.000Z,2,b,月,other,\",\",44,0,70,900\r\n"
             "1,2023-11-14T22:13:20.000Z,3,c,金,other,\"\"\"\",34,0,60,500\r\n"
             "1,2023-11-14T22:13:20.000Z,4,d,木,other,\"\r\",13,0,50,400\r\n"
             "1,2023-11-14T22:13:20.000Z,5,e,水,timeout,,,0,1,19600\r\n"
             "1,2023-11-14T22:13:20.000Z,6,f,火,esc,,27,0,90,100\r\n"
             "1,2023-11-14T22:13:20.000Z,7,g,土,other,\xEF\xBF\xBD,55357,0,30,300\r\n"
             "2,2023-11-14T22:15:00.000Z,1,y,卜,other,x,120,0,40,800\r\n";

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
    testing_support::writeHistory(folder / "history.sqlite", drillsOfEveryKindOfAnswer());
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), exportOfEveryKindOfAnswer);
}

TEST(CsvExport, AMissingHistoryGivesTheHeaderAlone) {
    TemporaryFolder folder;
    std::ostringstream out;
    history::exportQuestions(folder / "history.sqlite", out);
    EXPECT_EQ(out.str(), header);
    EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite"));
}

// The program, asked to export, reads the history of the user's data folder and opens no window.
class ProgramExport : public ::testing::Test {
protected:
    int exportTo(const std::filesystem::path& target) {
        screen_driver::ChildProcess program(KESTROVA_PROGRAM, {"--export", target.string()},
                                            {{"XDG_DATA_HOME", dataFolder.path().string()},
                                             {"DISPLAY", std::nullopt},
                                             {"WAYLAND_DISPLAY", std::nullopt},
                                             {"QT_QPA_PLATFORM", std::nullopt}},
                                            output);
        return program.waitForExit(std::chrono::seconds(20)).value_or(-1);
    }

    TemporaryFolder dataFolder;
    TemporaryFolder work;
    const std::filesystem::path output = work / "output.txt";
};

TEST_F(ProgramExport, WritesTheFileFromTheDataFolder) {
    std::filesystem::create_directories(dataFolder / "kestrova");
    testing_support::writeHistory(dataFolder / "kestrova" / history::historyFileName,
                                  drillsOfEveryKindOfAnswer());
    EXPECT_EQ(exportTo(work / "questions.csv"), 0);
    EXPECT_EQ(contentsOf(work / "questions.csv"), exportOfEveryKindOfAnswer);
    EXPECT_EQ(contentsOf(output), "");
}

TEST_F(ProgramExport, AFileThatCannotBeWrittenFailsInOneLine) {
    EXPECT_EQ(exportTo(work / "no such folder" / "questions.csv"), 1);
    const std::string said = contentsOf(output);
    EXPECT_TRUE(said.starts_with("kestrova: cannot write ")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "kestrova")) << "nothing made in the folder";
}

} // namespace
