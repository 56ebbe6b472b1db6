// The real program's progress window (`kestrova --progress`) on its own Xvfb, with its history
// in a folder of the test's: it shows what the history holds, says when there is nothing yet,
// and never writes: no file of the data folder changes and none is made; a damaged history is
// moved aside as it is; and Escape closes it.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "keyboard/key_table.h"
#include "progress/progress_layout.h"
#include "progress/share_colours.h"
#include "tests/history/history_fixture.h"
#include "tools/drill_screen/drill_session.h"
#include "tools/drill_screen/progress_session.h"
#include "tools/screen_driver/virtual_display.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <X11/keysym.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using testing_support::FixtureDrill;
using testing_support::FixtureQuestion;

constexpr auto firstFrameTimeout = 20s;
constexpr auto graceToEnd = 2s;
constexpr auto exitTimeout = 10s;
// The first run under Wine also makes the prefix, which takes a while.
constexpr auto wineStartTimeout = 120s;

// Every file under the folder with its bytes.
std::map<std::filesystem::path, std::string> filesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path()] = entry.is_regular_file()
                                  ? std::string(std::istreambuf_iterator<char>(file), {})
                                  : std::string("(folder)");
    }
    return files;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The colour the window shows at the top right of a letter key's face, clear of its legend.
screen_driver::Rgb faceColour(const screen_driver::Image& window, char letter) {
    const ui::Rect face = keyboard::findKeyRow(static_cast<char16_t>(letter))->face.front();
    return window.at(progress::layout::keyboardPoint({face.right() - 2, face.top + 1}));
}

int pixelsWhere(const screen_driver::Image& window, const ui::Rect& area,
                bool (*test)(screen_driver::Rgb)) {
    int found = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            found += test(window.at({x, y}));
    return found;
}

bool isDark(screen_driver::Rgb pixel) {
    return pixel.red < 100 && pixel.green < 100 && pixel.blue < 100;
}

bool isPainted(screen_driver::Rgb pixel) {
    return pixel != ui::colors::white;
}

// The lines of the program's output that the program wrote itself.
std::vector<std::string> programLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("kestrova: "))
            lines.push_back(line);
    return lines;
}

class ProgressProgram : public ::testing::Test {
protected:
    screen_driver::Image open() {
        session.emplace(KESTROVA_PROGRAM, display.name(), home.path(), output);
        auto frame = session->waitForFirstFrame(firstFrameTimeout);
        if (!frame)
            throw std::runtime_error("the progress window showed no frame");
        return *frame;
    }

    void close() {
        session->program().terminate(graceToEnd);
        session.reset();
    }

    scratch::TemporaryFolder home;
    std::filesystem::path output = home / "kestrova.log";
    std::filesystem::path history = drill_screen::historyFileUnder(home.path());
    screen_driver::VirtualDisplay display;
    std::optional<drill_screen::ProgressSession> session;
};

TEST_F(ProgressProgram, ShowsTheHistoryOfTheDataFolderAndLeavesItAsItWas) {
    // a: two right of three, once typed as w; b: asked once, and the power ran out.
    FixtureDrill drill{1'740'960'000'000, 120, 1, false, 60'000, {}};
    drill.questions = {{'a', u'a', true, 60, 900},
                       {'a', u'w', false, 70, 800},
                       {'b', std::nullopt, false, 1, 19'800},
                       {'a', u'a', true, 40, 1'500}};
    std::filesystem::create_directories(history.parent_path());
    testing_support::writeHistory(history, {drill});
    const auto before = filesUnder(home / ".local");

    const screen_driver::Image window = open();
    EXPECT_EQ(faceColour(window, 'a'), progress::shareColour(2.0 / 3.0));
    EXPECT_EQ(faceColour(window, 'b'), progress::shareColour(0.0));
    EXPECT_EQ(faceColour(window, 'c'), ui::colors::white);
    EXPECT_GT(pixelsWhere(window, progress::layout::totals, isPainted), 0) << "no totals";
    close();

    EXPECT_EQ(filesUnder(home / ".local"), before) << "the data folder changed";
}

TEST_F(ProgressProgram, WithoutAHistorySaysNothingYetAndMakesNoFolder) {
    const screen_driver::Image window = open();
    EXPECT_GT(pixelsWhere(window, progress::layout::nothingYet, isDark), 0);
    EXPECT_EQ(pixelsWhere(window, progress::layout::totals, isPainted), 0);
    close();

    EXPECT_FALSE(std::filesystem::exists(home / ".local")) << "a data folder was made";
    EXPECT_TRUE(programLines(readText(output)).empty()) << readText(output);
}

// Met as a damaged history is: moved aside unchanged, under the name the one line gives, so that
// the next drill starts a new history.
TEST_F(ProgressProgram, AFileThatIsNoHistoryIsSaidInOneLineAndMovedAsideAsItWas) {
    std::filesystem::create_directories(history.parent_path());
    const std::string notes = "a learner's notes, not a database, long enough for a header\n";
    std::ofstream(history) << notes;

    const screen_driver::Image window = open();
    EXPECT_GT(pixelsWhere(window, progress::layout::nothingYet, isDark), 0);
    EXPECT_EQ(pixelsWhere(window, progress::layout::totals, isPainted), 0);
    close();

    const auto lines = programLines(readText(output));
    ASSERT_EQ(lines.size(), 1u) << readText(output);
    const auto files = filesUnder(home / ".local");
    ASSERT_EQ(files.size(), 3u) << "the folders and the one file moved aside";
    const auto& [aside, bytes] = *files.rbegin();
    EXPECT_EQ(bytes, notes);
    EXPECT_TRUE(aside.filename().string().starts_with("history.sqlite.damaged-")) << aside;
    EXPECT_NE(lines[0].find("it was moved aside as " + aside.filename().string()),
              std::string::npos)
        << lines[0];
}

TEST_F(ProgressProgram, EscapeClosesTheWindowAndEndsTheProgram) {
    open();
    ASSERT_TRUE(session->pressKey(XK_Escape));
    EXPECT_EQ(session->program().waitForExit(exitTimeout), 0);
}

#ifdef KESTROVA_WINDOWS_PROGRAM
// The Windows program's progress window, under Wine with a window manager on a display of its
// own, on whatever history the test prefix holds.
TEST(WindowsProgressProgram, EscapeClosesTheWindowAndEndsTheProgram) {
    ASSERT_TRUE(std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
        << "no Windows program at " KESTROVA_WINDOWS_PROGRAM;
    const screen_driver::WineRun wine{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX};
    drill_screen::DrillSession session(KESTROVA_WINDOWS_PROGRAM, wine, std::nullopt,
                                       wineStartTimeout,
                                       {{"--progress"}, drill_screen::progressWindowLayout(), {}});
    ASSERT_TRUE(session.pressKey(XK_Escape));
    EXPECT_EQ(session.program().waitForExit(exitTimeout), 0);
}
#endif

} // namespace
