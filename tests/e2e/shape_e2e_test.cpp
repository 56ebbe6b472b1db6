// Plays the shapes drill (kestrova --shapes) of the real program through real key events on
// Xvfb, and the Windows program's under Wine where it is built, reading nothing but the pixels
// of its window: the shape shows in its frame with its examples' marked letters, the key lit at
// power 35 names its letter, which typed scores; a wrong letter shows the cross and the right
// letter with its radical, its key lit, until it is typed; ESC with OK ends the drill.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/character_actions.h"
#include "tools/drill_screen/shape_screen.h"
#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/wine_program.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <X11/keysym.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace drill_screen;

// Ink enough for a shape drawn or written large, and for a marked letter or a line of text.
constexpr int shapeInk = 150;
constexpr int markedLetterInk = 20;
constexpr int missInk = 60;

using SessionMaker = std::unique_ptr<DrillSession> (*)(scratch::TemporaryFolder& dataHome);

std::unique_ptr<DrillSession> onX11(scratch::TemporaryFolder& dataHome) {
    return std::make_unique<DrillSession>(
        KESTROVA_PROGRAM, Desktop::x11, std::nullopt, std::chrono::seconds(20),
        ProgramWindow{{"--shapes"}, shapesLayout, dataHome.path()});
}

#ifdef KESTROVA_WINDOWS_PROGRAM
std::unique_ptr<DrillSession> underWine(scratch::TemporaryFolder&) {
    if (!std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
        throw std::runtime_error("no Windows program at " KESTROVA_WINDOWS_PROGRAM);
    const screen_driver::WineRun wine{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX};
    screen_driver::setWineDpi(wine);
    std::filesystem::remove_all(screen_driver::roamingAppData(wine.prefix) / "Kestrova");
    return std::make_unique<DrillSession>(KESTROVA_WINDOWS_PROGRAM, wine, std::nullopt,
                                          std::chrono::seconds(120),
                                          ProgramWindow{{"--shapes"}, shapesLayout, std::nullopt});
}
#endif

// Waits for the keyboard to show no lit key: a new question before its hint.
bool waitUntilUnlit(DrillSession& session) {
    return screen_driver::pollFor(paintTimeout, 10ms,
                                  [&]() -> std::optional<bool> {
                                      const auto window = session.capture();
                                      if (window &&
                                          readLitKeys(*window, charactersKeyboardArea).keys.empty())
                                          return true;
                                      return std::nullopt;
                                  })
        .has_value();
}

class ShapesThroughTheWindow : public testing::TestWithParam<SessionMaker> {};

TEST_P(ShapesThroughTheWindow, TypesTheHintedLetterMissesOneAndIsShownTheRightLetter) {
    scratch::TemporaryFolder dataHome;
    const auto session = GetParam()(dataHome);
    ASSERT_TRUE(waitForFramedWindow(*session)) << "the window never showed its frame";

    // The shape in its frame, blue, and under it the shape's letter marked red in each example.
    const auto shown = screen_driver::pollFor(questionTimeout, 20ms, [&] {
        const auto window = session->capture();
        return window && inkIn(*window, shapeArea, blue) >= shapeInk &&
                       inkIn(*window, examplesRow, red) >= markedLetterInk
                   ? window
                   : std::nullopt;
    });
    ASSERT_TRUE(shown) << "no shape with marked examples showed";

    const auto first = waitForQuestion(*session, 0, hintTimeout);
    ASSERT_TRUE(first) << "no key lit at the hint";
    const AnswerSeen right = answer(*session, first->letter, {MarkShape::Tick, MarkColour::Blue});
    EXPECT_TRUE(right.scoreChanged) << "typing " << first->letter << " scored nothing";
    if (session->showsEveryPaint()) {
        EXPECT_TRUE(right.awaitedMarkSeen) << "no blue tick for " << first->letter;
    }

    ASSERT_TRUE(waitUntilUnlit(*session)) << "the next shape's keyboard stayed lit";
    const auto second = waitForQuestion(*session, 0, hintTimeout);
    ASSERT_TRUE(second) << "no key lit at the second hint";
    const char wrong = second->letter == 'a' ? 'b' : 'a';
    const AnswerSeen missed = answer(*session, wrong, {MarkShape::Cross, MarkColour::Red});
    if (session->showsEveryPaint()) {
        EXPECT_TRUE(missed.awaitedMarkSeen) << "typing " << wrong << " showed no red cross";
    }

    // The right letter shown: its line in fuchsia, its key lit, until it is typed.
    const auto corrected = screen_driver::pollFor(paintTimeout, 20ms, [&] {
        const auto window = session->capture();
        return window && inkIn(*window, missArea, fuchsia) >= missInk &&
                       readLitLetter(*window, charactersKeyboardArea) == second->letter
                   ? window
                   : std::nullopt;
    });
    ASSERT_TRUE(corrected) << "the right letter " << second->letter << " was not shown";
    std::this_thread::sleep_for(settleTime);
    const auto waiting = session->capture();
    ASSERT_TRUE(waiting);
    EXPECT_GE(inkIn(*waiting, missArea, fuchsia), missInk) << "the miss went before its letter";
    ASSERT_TRUE(session->pressKey(static_cast<unsigned long>(second->letter)));
    const auto next = screen_driver::pollFor(paintTimeout, 20ms, [&] {
        const auto window = session->capture();
        return window && inkIn(*window, missArea, fuchsia) < missInk ? std::optional(true)
                                                                     : std::nullopt;
    });
    EXPECT_TRUE(next) << "typing the right letter did not bring the next shape";

    const auto box = openConfirmation(*session);
    ASSERT_TRUE(box) << "ESC showed no confirmation box";
    ASSERT_TRUE(answerConfirmation(*session, *box, XK_Return)) << "Return did not close the box";
    ASSERT_TRUE(waitForFinalScreen(*session)) << "the final score did not fill the window";
    const auto status = session->program().waitForExit(exitTimeout);
    ASSERT_TRUE(status) << "the program did not end after the final score";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Linux, ShapesThroughTheWindow, testing::Values(&onX11),
                         [](const auto&) { return std::string("x11"); });
#ifdef KESTROVA_WINDOWS_PROGRAM
INSTANTIATE_TEST_SUITE_P(Windows, ShapesThroughTheWindow, testing::Values(&underWine),
                         [](const auto&) { return std::string("wine"); });
#endif

} // namespace
