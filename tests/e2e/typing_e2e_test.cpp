// Types a line of a text file in the typing window (kestrova --typing FILE) of the real program
// through real key events on Xvfb, and the Windows program's under Wine where it is built, each
// character by its first code in the program's code table, reading nothing but the pixels of
// the window: each character committed shows under the text in blue, the bar shows a speed,
// and once the line is done the results cover the window.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/drill_actions.h"
#include "tools/drill_screen/number_reading.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include "typing/code_table.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace drill_screen;

// The line typed, and the same in UTF-8 for the file.
const std::u32string line = U"我們今天學倉頡";
const char* const lineUtf8 = "我們今天學倉頡\n";

// The window as its definition lays it out, written out here: the grid of 32-pixel cells 23
// pixels from the left edge, each line of the text 30 pixels high at the top 40 and the line
// typed under it; the speed's value in the bar along the bottom.
constexpr WindowLayout typingLayout{"倉頡打字練習 — Kestrova", {}, {}};
constexpr ui::Rect typedCell(int column) {
    return {23 + 32 * column, 70, 32, 30};
}
constexpr ui::Rect speedValueArea{338, 462, 120, 24};
const ui::Font valueFont{faces::arial, 19, ui::colors::red, ui::Charset::ansi};

bool showsBlueInk(const screen_driver::Image& window, ui::Rect area) {
    int pixels = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            pixels += screen_driver::isNear(window.at({x, y}), blue, 80) ? 1 : 0;
    return pixels > 20;
}

// Where the window runs.
class TypingProgram {
public:
    virtual ~TypingProgram() = default;
    virtual std::unique_ptr<DrillSession> start(const std::filesystem::path& text) = 0;
};

class LinuxProgram final : public TypingProgram {
public:
    std::unique_ptr<DrillSession> start(const std::filesystem::path& text) override {
        const ProgramWindow window{{"--typing", text.string()}, typingLayout, dataHome.path()};
        return std::make_unique<DrillSession>(KESTROVA_PROGRAM, Desktop::x11, std::nullopt,
                                              std::chrono::seconds(20), window);
    }

private:
    scratch::TemporaryFolder dataHome;
};

#ifdef KESTROVA_WINDOWS_PROGRAM
class WindowsProgram final : public TypingProgram {
public:
    std::unique_ptr<DrillSession> start(const std::filesystem::path& text) override {
        if (!std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
            throw std::runtime_error("no Windows program at " KESTROVA_WINDOWS_PROGRAM);
        screen_driver::setWineDpi(wine);
        const ProgramWindow window{
            {"--typing", screen_driver::onDriveZ(text)}, typingLayout, std::nullopt};
        return std::make_unique<DrillSession>(KESTROVA_WINDOWS_PROGRAM, wine, std::nullopt,
                                              std::chrono::seconds(120), window);
    }

private:
    const screen_driver::WineRun wine{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX};
};
#endif

using ProgramMaker = std::unique_ptr<TypingProgram> (*)();

class TypingThroughTheWindow : public testing::TestWithParam<ProgramMaker> {};

TEST_P(TypingThroughTheWindow, TypesALineFromTheTablesCodesAndShowsTheSpeed) {
    const scratch::TemporaryFolder work;
    const auto text = work / "line.txt";
    std::ofstream(text, std::ios::binary) << lineUtf8;
    const auto program = GetParam()();
    const auto session = program->start(text);
    ASSERT_TRUE(waitForFramedWindow(*session)) << "the window never showed its frame";

    const auto typeFromTheTable = [&](char32_t character) {
        const auto codes = typing::codesOf(character, typing::CodeStyle::Cangjie3);
        const auto candidates = typing::candidatesOf(codes.at(0), typing::CodeStyle::Cangjie3);
        const auto place =
            std::find(candidates.begin(), candidates.end(), character) - candidates.begin();
        bool sent = place < 9;
        for (const char letter : codes.front())
            sent = sent && session->pressKey(XK_a + (letter - 'a'));
        return sent && session->pressKey(place == 0 ? XK_space : XK_1 + place);
    };
    const auto lastColumn = static_cast<int>(line.size()) - 1;
    for (int column = 0; column < lastColumn; ++column) {
        ASSERT_TRUE(typeFromTheTable(line[static_cast<std::size_t>(column)]));
        const auto committed = screen_driver::pollFor(paintTimeout, 10ms, [&] {
            const auto window = session->capture();
            return window && showsBlueInk(*window, typedCell(column)) ? std::optional(true)
                                                                      : std::nullopt;
        });
        ASSERT_TRUE(committed) << "character " << column << " did not show committed";
        // A speed is shown once a second has run since the first letter.
        if (column == 0)
            std::this_thread::sleep_for(1100ms);
    }
    const NumberReader speedReader(valueFont);
    const auto speed = screen_driver::pollFor(paintTimeout, 50ms, [&]() -> std::optional<int> {
        const auto window = session->capture();
        if (!window)
            return std::nullopt;
        const std::string digits = speedReader.trailingNumber(*window, speedValueArea);
        if (digits.empty() || std::stoi(digits) == 0)
            return std::nullopt;
        return std::stoi(digits);
    });
    ASSERT_TRUE(speed) << "the bar showed no speed";
    // Six characters in the time they took, which is more than a second: under 360 a minute.
    EXPECT_LT(*speed, 360);
    std::printf("speed shown: %d characters a minute\n", *speed);

    ASSERT_TRUE(typeFromTheTable(line.back()));
    const auto results = screen_driver::pollFor(paintTimeout, 10ms, [&] {
        const auto window = session->capture();
        return window && !showsBlueInk(*window, typedCell(0)) ? std::optional(true) : std::nullopt;
    });
    EXPECT_TRUE(results) << "the results did not cover the window once the line was done";
    ASSERT_TRUE(session->pressKey(XK_Escape));
    const auto status = session->program().waitForExit(paintTimeout);
    ASSERT_TRUE(status) << "ESC over the results did not close the window";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Linux, TypingThroughTheWindow,
                         testing::Values(ProgramMaker([]() -> std::unique_ptr<TypingProgram> {
                             return std::make_unique<LinuxProgram>();
                         })),
                         [](const auto&) { return std::string("x11"); });
#ifdef KESTROVA_WINDOWS_PROGRAM
INSTANTIATE_TEST_SUITE_P(Windows, TypingThroughTheWindow,
                         testing::Values(ProgramMaker([]() -> std::unique_ptr<TypingProgram> {
                             return std::make_unique<WindowsProgram>();
                         })),
                         [](const auto&) { return std::string("wine"); });
#endif

} // namespace
