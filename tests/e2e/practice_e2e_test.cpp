// The practice through the real program on X11 and, where the Windows build is given, under
// Wine: on a history planted with one weak radical, the letters asked, read off the lit key,
// come back to that radical visibly more often.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/drill_actions.h"
#include "tools/screen_driver/wine_program.h"

#include "base/letters.h"
#include "history/history_recorder.h"
#include "tests/history/history_fixture.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace drill_screen;

constexpr char weakLetter = 'p';
constexpr int questions = 48;

// Twenty drills a day apart, each asking every letter ten times: all right and quick, but the
// weak letter, missed half the time (a key that is no letter) and slow.
std::vector<testing_support::FixtureDrill> historyWithOneWeakRadical() {
    std::vector<testing_support::FixtureDrill> drills;
    const std::string letters(LetterTable.begin(), LetterTable.end());
    for (int day = 0; day < 20; ++day) {
        testing_support::FixtureDrill drill;
        drill.startedAtMs = 1'700'000'000'000 + day * 86'400'000LL;
        for (int round = 0; round < 10; ++round)
            for (const char letter : letters) {
                const bool right = letter != weakLetter || round % 2 == 0;
                drill.questions.push_back({.asked = letter,
                                           .typed = right ? char16_t(letter) : u'x',
                                           .right = right,
                                           .powerLeft = 50,
                                           .responseMs = letter == weakLetter ? 2400 : 600});
            }
        drills.push_back(drill);
    }
    return drills;
}

// The program with the planted history in its data folder: the Linux one's of the test's own, or
// the test prefix's application data under Wine.
class PracticeThroughTheWindow : public testing::TestWithParam<Desktop> {
protected:
    std::unique_ptr<DrillSession> start() {
        const ProgramWindow practiceWindow{.arguments = {"--practice"},
                                           .dataHome = dataHome.path()};
        if (GetParam() != Desktop::wine) {
            plantIn(dataHome / "kestrova");
            return std::make_unique<DrillSession>(KESTROVA_PROGRAM, Desktop::x11, std::nullopt,
                                                  std::chrono::seconds(20), practiceWindow);
        }
#ifdef KESTROVA_WINDOWS_PROGRAM
        if (!std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
            throw std::runtime_error("no Windows program at " KESTROVA_WINDOWS_PROGRAM);
        const screen_driver::WineRun wine{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX};
        // Telling the density makes the prefix where it is new, so the history can be planted.
        screen_driver::setWineDpi(wine);
        const auto folder = screen_driver::roamingAppData(wine.prefix) / "Kestrova";
        std::filesystem::remove_all(folder);
        plantIn(folder);
        ProgramWindow wineWindow;
        wineWindow.arguments = {"--practice"};
        return std::make_unique<DrillSession>(KESTROVA_WINDOWS_PROGRAM, wine, std::nullopt,
                                              std::chrono::seconds(120), wineWindow);
#else
        throw std::runtime_error("no Windows program");
#endif
    }

private:
    static void plantIn(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        testing_support::writeHistory(folder / history::historyFileName,
                                      historyWithOneWeakRadical());
    }

    scratch::TemporaryFolder dataHome;
};

TEST_P(PracticeThroughTheWindow, AWeakRadicalOfTheHistoryIsAskedVisiblyMoreOften) {
    const auto started = start();
    DrillSession& session = *started;
    std::map<char, int> asked;
    char previous = 0;
    for (int i = 0; i < questions; ++i) {
        const auto question = waitForQuestion(session, previous);
        ASSERT_TRUE(question) << "no question " << i + 1;
        ++asked[question->letter];
        previous = question->letter;
        answer(session, question->letter, {MarkShape::Tick, MarkColour::Blue});
    }
    const int weak = asked[weakLetter];
    const double othersMean = static_cast<double>(questions - weak) / 23;
    std::printf("the weak radical asked %d times in %d, the others %.1f on average\n", weak,
                questions, othersMean);
    EXPECT_GE(weak, 2 * othersMean);
    EXPECT_GE(asked.size(), 15u) << "the others still come round";
}

std::string nameOf(const testing::TestParamInfo<Desktop>& desktop) {
    return desktop.param == Desktop::wine ? "wine" : "x11";
}

INSTANTIATE_TEST_SUITE_P(Desktops, PracticeThroughTheWindow, testing::Values(Desktop::x11), nameOf);
#ifdef KESTROVA_WINDOWS_PROGRAM
INSTANTIATE_TEST_SUITE_P(Windows, PracticeThroughTheWindow, testing::Values(Desktop::wine), nameOf);
#endif

} // namespace
