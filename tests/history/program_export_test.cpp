// The export by the real program, with no display.
#include "history/history_recorder.h"
#include "tests/history/export_fixture.h"
#include "tools/screen_driver/child_process.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using scratch::TemporaryFolder;
using testing_support::drillsOfEveryKindOfAnswer;
using testing_support::exportOfEveryKindOfAnswer;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
