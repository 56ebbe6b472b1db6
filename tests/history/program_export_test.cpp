// The export by the real program, with no display: the Linux program, and, where it is built,
// the Windows program under Wine.
#include "history/history_recorder.h"
#include "tests/history/export_fixture.h"
#include "tools/screen_driver/child_process.h"
#include "tools/temporary_folder/temporary_folder.h"

#ifdef KESTROVA_WINDOWS_LAUNCHER
#include "tests/history/windows_program.h"
#include "tools/screen_driver/wine_program.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

using scratch::TemporaryFolder;
using testing_support::exportOfEveryKindOfQuestion;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program that exports the history of its user's data folder.
class ExportingProgram {
public:
    virtual ~ExportingProgram() = default;
    // The folder the program keeps its history in; not there at first.
    virtual std::filesystem::path dataFolder() const = 0;
    // Runs the program with --export target, its output going to output; its exit status.
    virtual int exportTo(const std::filesystem::path& target,
                         const std::filesystem::path& output) = 0;

protected:
    static int exitStatusOf(screen_driver::ChildProcess& program) {
        return program.waitForExit(std::chrono::seconds(30)).value_or(-1);
    }
};

using ProgramMaker = std::function<std::unique_ptr<ExportingProgram>()>;

// The program, asked to export, reads the history of the user's data folder and opens no window.
class ProgramExport : public ::testing::TestWithParam<ProgramMaker> {
protected:
    std::unique_ptr<ExportingProgram> program = GetParam()();
    TemporaryFolder work;
    const std::filesystem::path output = work / "output.txt";
};

TEST_P(ProgramExport, WritesTheFileFromTheDataFolder) {
    std::filesystem::create_directories(program->dataFolder());
    testing_support::writeHistoryOfEveryKindOfAnswer(program->dataFolder() /
                                                     history::historyFileName);
    // A file name beyond ASCII reaches the system as it was given.
    const auto target = work / u8"練習.csv";
    EXPECT_EQ(program->exportTo(target, output), 0);
    EXPECT_EQ(contentsOf(target), exportOfEveryKindOfQuestion);
    EXPECT_EQ(contentsOf(output), "");
}

TEST_P(ProgramExport, AFileThatCannotBeWrittenFailsInOneLine) {
    EXPECT_EQ(program->exportTo(work / "no such folder" / "questions.csv", output), 1);
    const std::string said = contentsOf(output);
    EXPECT_TRUE(said.starts_with("kestrova: cannot write ")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(std::filesystem::exists(program->dataFolder())) << "nothing made in the folder";
}

#ifdef KESTROVA_PROGRAM
// The Linux program, its data folder in a temporary XDG_DATA_HOME.
class LinuxExport final : public ExportingProgram {
public:
    std::filesystem::path dataFolder() const override { return dataHome / "kestrova"; }
    int exportTo(const std::filesystem::path& target,
                 const std::filesystem::path& output) override {
        screen_driver::ChildProcess program(KESTROVA_PROGRAM, {"--export", target.string()},
                                            {{"XDG_DATA_HOME", dataHome.path().string()},
                                             {"DISPLAY", std::nullopt},
                                             {"WAYLAND_DISPLAY", std::nullopt},
                                             {"QT_QPA_PLATFORM", std::nullopt}},
                                            output);
        return exitStatusOf(program);
    }

private:
    TemporaryFolder dataHome;
};

INSTANTIATE_TEST_SUITE_P(Linux, ProgramExport, ::testing::Values(ProgramMaker([] {
                             return std::make_unique<LinuxExport>();
                         })));
#endif

#ifdef KESTROVA_WINDOWS_LAUNCHER
// The Windows program under Wine, its data folder in the prefix's application data. Its
// arguments reach it in UTF-8, the locale Wine reads them in.
class WindowsExport final : public ExportingProgram {
public:
    std::filesystem::path dataFolder() const override { return windows.dataFolder(); }
    int exportTo(const std::filesystem::path& target,
                 const std::filesystem::path& output) override {
        screen_driver::ChildProcess program(testing_support::WindowsProgram::launcher(),
                                            {"--export", screen_driver::onDriveZ(target)},
                                            {{"DISPLAY", std::nullopt}, {"LC_ALL", "C.UTF-8"}},
                                            output);
        return exitStatusOf(program);
    }

private:
    testing_support::WindowsProgram windows;
};

INSTANTIATE_TEST_SUITE_P(Windows, ProgramExport, ::testing::Values(ProgramMaker([] {
                             return std::make_unique<WindowsExport>();
                         })));
#endif

} // namespace
