// When the history cannot be kept, the drill runs exactly as it does without one, and one line
// says why.
#include "history/database.h"
#include "history/history_recorder.h"
#include "tests/history/damaged_file.h"
#include "tests/history/history_fixture.h"
#include "tests/history/scratch_disk.h"
#include "tests/history/scripted_drill.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using scratch::TemporaryFolder;
using testing_support::contentsOf;
using testing_support::damagedCopiesBeside;
using testing_support::FixtureDrill;
using testing_support::FixtureQuestion;
using testing_support::ScratchDisk;
using testing_support::ScriptedDrill;

constexpr std::size_t scratchDiskBytes = 512 * 1024;
constexpr std::size_t scriptAnswers = 7;

// A history of many pages, so that damage past its first page goes unseen until a write.
std::vector<FixtureDrill> aLongDrill() {
    FixtureDrill drill{
        .startedAtMs = 1'700'000'000'000, .finalScore = 500, .drilledMs = 600'000, .questions = {}};
    for (int i = 0; i < 3000; ++i)
        drill.questions.push_back(FixtureQuestion{.asked = static_cast<char>('a' + i % 23),
                                                  .typed = u'a',
                                                  .right = i % 23 == 0,
                                                  .powerLeft = 40 + i % 50,
                                                  .responseMs = 300 + i % 900});
    return {drill};
}

// One situation the history cannot be kept in: how it is made, the words the line must hold,
// and what the file must hold afterwards.
struct Situation {
    const char* name;
    // Why the situation cannot be made here; none when it can.
    std::function<std::optional<std::string>()> unavailableBecause = {};
    // Makes the situation in the folder; returns the history file to record into.
    std::function<std::filesystem::path(TemporaryFolder&, std::unique_ptr<ScratchDisk>&)> make;
    std::vector<std::string> lineHolds;
    // Checks the folder after the drill, with the history's bytes before it.
    std::function<void(const std::filesystem::path& file, const std::string& before)> afterwards;
    // Runs once the first answer is judged.
    std::function<void(ScratchDisk*)> afterFirstAnswer = {};
};

void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

void expectUntouched(const std::filesystem::path& file, const std::string& before) {
    EXPECT_EQ(contentsOf(file), before);
    EXPECT_TRUE(damagedCopiesBeside(file).empty());
}

// The damaged file lies beside, as it was; the new history holds the whole drill.
void expectMovedAsideAndANewHistory(const std::filesystem::path& file, const std::string& before) {
    const auto copies = damagedCopiesBeside(file);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), before);
    EXPECT_EQ(testing_support::recordedQuestions(file).size(), scriptAnswers);
    EXPECT_EQ(testing_support::recordedDrills(file).size(), 1u);
}

void makeReadOnly(const std::filesystem::path& file) {
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

// Root writes into read-only files: the situation is made only where they are kept from us.
std::optional<std::string> readOnlyFilesAreWritableBecause() {
    TemporaryFolder folder;
    const auto probe = folder / "probe";
    std::ofstream(probe) << "probe";
    makeReadOnly(probe);
    if (std::ofstream(probe, std::ios::app))
        return "this user writes into read-only files";
    return std::nullopt;
}

std::filesystem::path onScratchDisk(TemporaryFolder& folder, std::unique_ptr<ScratchDisk>& disk) {
    disk = std::make_unique<ScratchDisk>(folder / "disk", scratchDiskBytes);
    return folder / "disk" / "kestrova" / history::historyFileName;
}

const std::vector<Situation> situations{
    {.name = "TheFolderCannotBeMade",
     .unavailableBecause = ScratchDisk::unavailableBecause,
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>& disk) {
             const auto file = onScratchDisk(folder, disk);
             disk->makeReadOnly();
             return file;
         },
     .lineHolds = {"the drill is not recorded: cannot make the folder", "Read-only file system"},
     .afterwards =
         [](const std::filesystem::path& file, const std::string&) {
             EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
         }},
    {.name = "TheHistoryLiesOnAReadOnlyDisk",
     .unavailableBecause = ScratchDisk::unavailableBecause,
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>& disk) {
             const auto file = onScratchDisk(folder, disk);
             std::filesystem::create_directories(file.parent_path());
             testing_support::writeHistory(file, aLongDrill());
             disk->makeReadOnly();
             return file;
         },
     .lineHolds = {"the drill is not recorded: ", "history.sqlite"},
     .afterwards = expectUntouched},
    {.name = "TheHistoryFileIsReadOnly",
     .unavailableBecause = readOnlyFilesAreWritableBecause,
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>&) {
             const auto file = folder / history::historyFileName;
             testing_support::writeHistory(file, aLongDrill());
             makeReadOnly(file);
             return file;
         },
     .lineHolds = {"the drill is not recorded: ", "history.sqlite: the history file is read-only"},
     .afterwards = expectUntouched},
    {.name = "TheDiskFillsUpInTheMiddleOfTheDrill",
     .unavailableBecause = ScratchDisk::unavailableBecause,
     .make = onScratchDisk,
     .lineHolds = {"the drill is no longer recorded: ", "full"},
     .afterwards =
         [](const std::filesystem::path& file, const std::string&) {
             EXPECT_EQ(testing_support::recordedQuestions(file).size(), 1u)
                 << "the answer judged before the disk filled up is kept";
         },
     .afterFirstAnswer = [](ScratchDisk* disk) { disk->fill(); }},
    {.name = "TheFileIsNoHistory",
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>&) {
             const auto file = folder / history::historyFileName;
             std::ofstream(file) << "My own notes, saved under the wrong name by mistake.\n"
                                    "They are worth keeping, and long enough to fill a header.\n";
             return file;
         },
     .lineHolds = {"was damaged (file is not a database); it was moved aside as "
                   "history.sqlite.damaged-",
                   " and a new history starts"},
     .afterwards = expectMovedAsideAndANewHistory},
    {.name = "TheHistoryIsDamagedBeyondItsFirstPage",
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>&) {
             const auto file = folder / history::historyFileName;
             testing_support::writeHistory(file, aLongDrill());
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             const auto size = static_cast<std::size_t>(std::filesystem::file_size(file));
             constexpr std::size_t firstPage = 4096;
             bytes.seekp(static_cast<std::streamoff>(firstPage));
             bytes << std::string(size - firstPage, '\xA5');
             return file;
         },
     .lineHolds = {"was damaged (database disk image is malformed); it was moved aside as "
                   "history.sqlite.damaged-"},
     .afterwards = expectMovedAsideAndANewHistory},
    {.name = "TheHistoryIsOfANewerVersion",
     .make =
         [](TemporaryFolder& folder, std::unique_ptr<ScratchDisk>&) {
             const auto file = folder / history::historyFileName;
             testing_support::writeHistory(file, aLongDrill());
             history::Database(file, history::OpenMode::readWriteCreate)
                 .execute("PRAGMA user_version = 99");
             return file;
         },
     .lineHolds = {"the drill is not recorded: ",
                   "written by a newer version of the program (schema 99)"},
     .afterwards = expectUntouched},
    {.name = "ThereIsNoDataFolder",
     .make = [](TemporaryFolder&,
                std::unique_ptr<ScratchDisk>&) { return std::filesystem::path(); },
     .lineHolds = {"the drill is not recorded: there is no data folder to keep it in"},
     .afterwards = [](const std::filesystem::path&, const std::string&) {}},
};

std::vector<std::u16string> screensWithoutHistory() {
    ScriptedDrill drill;
    drill.play();
    return drill.screens();
}

class HistoryThatCannotBeKept : public ::testing::TestWithParam<Situation> {};

TEST_P(HistoryThatCannotBeKept, TheDrillRunsAsWithoutItAndOneLineSaysWhy) {
    const Situation& situation = GetParam();
    if (situation.unavailableBecause)
        if (const auto why = situation.unavailableBecause())
            GTEST_SKIP() << "cannot be made here: " << *why;
    const std::vector<std::u16string> withoutHistory = screensWithoutHistory();

    TemporaryFolder folder;
    std::unique_ptr<ScratchDisk> disk;
    const std::filesystem::path file = situation.make(folder, disk);
    const std::string before = file.empty() ? std::string() : contentsOf(file);
    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        ScriptedDrill drill;
        drill.setRecorder(recorder);
        drill.play([&] { recorder.open(); },
                   [&] {
                       if (situation.afterFirstAnswer)
                           situation.afterFirstAnswer(disk.get());
                   });
        EXPECT_EQ(drill.screens(), withoutHistory) << "the drill saw a difference";
    }

    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[1]);
    for (const std::string& words : situation.lineHolds)
        EXPECT_NE(lines[0].find(words), std::string::npos) << lines[0];
    situation.afterwards(file, before);
}

INSTANTIATE_TEST_SUITE_P(Situations, HistoryThatCannotBeKept, ::testing::ValuesIn(situations),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program keeps the history locked for writing: the drill waits a moment at the
// opening, then goes on unrecorded.
TEST(HistoryThatCannotBeKept, AnotherProgramHoldingTheWriteLockIsNamedAndTheDrillRunsOn) {
    const std::vector<std::u16string> withoutHistory = screensWithoutHistory();
    TemporaryFolder folder;
    const auto file = folder / history::historyFileName;
    testing_support::writeHistory(file, aLongDrill());
    history::Database other(file, history::OpenMode::readWriteCreate);
    other.execute("BEGIN IMMEDIATE; INSERT INTO drill (started_at_ms, ended_at_ms, "
                  "final_score, highest_level, graduated, drilled_ms) VALUES (0, 0, 0, 0, 0, 0)");

    std::vector<std::string> lines;
    {
        history::HistoryRecorder recorder(file,
                                          [&](const std::string& line) { lines.push_back(line); });
        ScriptedDrill drill;
        drill.setRecorder(recorder);
        drill.play([&] { recorder.open(); });
        EXPECT_EQ(drill.screens(), withoutHistory);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the drill is not recorded: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("database is locked"), std::string::npos) << lines[0];
    other.execute("ROLLBACK");
    EXPECT_EQ(testing_support::recordedQuestions(file).size(), 3000u);
}

} // namespace
