// The export by the real program, with no display: the Linux program, and, where it is built,
// the Windows program under Wine.
#include "history/history_recorder.h"
#include "tests/history/damaged_file.h"
#include "tests/history/export_fixture.h"
#include "tools/screen_driver/child_process.h"
#include "tools/temporary_folder/temporary_folder.h"

#ifdef KESTROVA_WINDOWS_LAUNCHER
#include "tests/history/windows_program.h"
#include "tools/screen_driver/wine_program.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::contentsOf;
using testing_support::exportOfEveryKindOfQuestion;
using testing_support::PageTree;

// A program that exports the history of its user's data folder.
class ExportingProgram {
public:
    virtual ~ExportingProgram() = default;
    // The folder the program keeps its history in; not there at first.
    virtual std::filesystem::path dataFolder() const = 0;
    // Runs the program with --export target (and --history history, when given), its output
    // going to output; its exit status.
    virtual int exportTo(const std::filesystem::path& target, const std::filesystem::path& output,
                         const std::optional<std::filesystem::path>& history = {}) = 0;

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

// A history whose page of the letters' tally is zeroed: every question can still be read.
void writeDamagedHistory(const std::filesystem::path& file) {
    testing_support::writeHistoryOfEveryKindOfAnswer(file);
    const auto trees = testing_support::pageTreesOf(file);
    const auto tally = std::ranges::find(trees, std::string("letter_tally"), &PageTree::name);
    ASSERT_NE(tally, trees.end());
    testing_support::zeroPage(file, tally->root);
}

// The user's damaged history is exported as far as it can be read, then moved aside.
TEST_P(ProgramExport, ADamagedHistoryIsExportedAsFarAsItCanBeReadAndMovedAside) {
    std::filesystem::create_directories(program->dataFolder());
    const auto file = program->dataFolder() / history::historyFileName;
    writeDamagedHistory(file);
    const std::string damagedBytes = contentsOf(file);
    const auto target = work / "questions.csv";
    EXPECT_EQ(program->exportTo(target, output), 1);
    EXPECT_EQ(contentsOf(target), exportOfEveryKindOfQuestion);
    const std::string said = contentsOf(output);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("history.sqlite was damaged (database disk image is malformed); it was "
                        "moved aside as history.sqlite.damaged-"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("; the export holds the 14 questions that could still be read; none "
                        "was lost"),
              std::string::npos)
        << said;
    const auto copies = testing_support::damagedCopiesBeside(file);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), damagedBytes);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A history named with --history is read where it is, damaged or not, and left as it was.
TEST_P(ProgramExport, AHistoryNamedIsExportedAndLeftWhereItIs) {
    const auto named = work / u8"舊的.sqlite";
    writeDamagedHistory(named);
    const std::string damagedBytes = contentsOf(named);
    const auto target = work / "questions.csv";
    EXPECT_EQ(program->exportTo(target, output, named), 1);
    EXPECT_EQ(contentsOf(target), exportOfEveryKindOfQuestion);
    const std::string said = contentsOf(output);
    EXPECT_TRUE(said.starts_with("kestrova: the history ")) << said;
    EXPECT_NE(said.find(".sqlite is damaged (database disk image is malformed); the export holds "
                        "the 14 questions"),
              std::string::npos)
        << said;
    EXPECT_EQ(contentsOf(named), damagedBytes);
    EXPECT_TRUE(testing_support::damagedCopiesBeside(named).empty());
    EXPECT_FALSE(std::filesystem::exists(program->dataFolder())) << "nothing made in the folder";
}

#ifdef KESTROVA_PROGRAM
// The Linux program, its data folder in a temporary XDG_DATA_HOME.
class LinuxExport final : public ExportingProgram {
public:
    std::filesystem::path dataFolder() const override { return dataHome / "kestrova"; }
    int exportTo(const std::filesystem::path& target, const std::filesystem::path& output,
                 const std::optional<std::filesystem::path>& history) override {
        std::vector<std::string> arguments{"--export", target.string()};
        if (history)
            arguments.insert(arguments.end(), {"--history", history->string()});
        screen_driver::ChildProcess program(KESTROVA_PROGRAM, arguments,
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
    int exportTo(const std::filesystem::path& target, const std::filesystem::path& output,
                 const std::optional<std::filesystem::path>& history) override {
        std::vector<std::string> arguments{"--export", screen_driver::onDriveZ(target)};
        if (history)
            arguments.insert(arguments.end(), {"--history", screen_driver::onDriveZ(*history)});
        screen_driver::ChildProcess program(testing_support::WindowsProgram::launcher(), arguments,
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
