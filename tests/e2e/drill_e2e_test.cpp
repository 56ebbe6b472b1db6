// Plays the real program in a real X server (Xvfb) through real key events, reading nothing but
// the pixels of its window: the lit key names the letter to type, the tick and cross area and the
// score show the judgement, ESC brings the confirmation box, and OK ends the program after the
// final score. The same drill runs on X11, in a Wayland compositor shown on the X server and,
// where the Windows build is given, as the Windows program under Wine with a window manager;
// a second drill is played through to the graduation summary.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/compositor_screen.h"
#include "tools/drill_screen/drill_actions.h"
#include "tools/drill_screen/number_reading.h"

#include "base/letters.h"
#include "drill/window_definition.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace drill_screen;

// The blue of a right answer's tick lasts only until the next question opens, about 10 ms; on a
// busy machine a read can miss it (the tick is then seen red), so a few answers get the chance.
constexpr int tickAttempts = 3;
// The final score stays for a 3000 ms pause before the window closes; it is first seen a little
// after it is painted.
constexpr auto finalScoreShownAtLeast = 2000ms;
// After Cancel the desktop gives the keys back to the drill's window: at once on X11, once the
// compositor has closed the box (within a second or two) on Wayland. Keys typed before then
// reach no window.
constexpr int answersUntilKeysComeBack = 4;
// ESC after graduation brings no box: none shows within this time.
constexpr auto noBoxWithin = 1500ms;
// Long enough for an answer in flight at graduation to be judged and the summary to come back.
constexpr auto summarySettles = 500ms;

// The first question lights its key about 2.8 s after the window shows; a busy machine may
// add a little. The test finds the window only once the desktop has mapped it, which a loaded
// compositor does up to most of a second after the program showed it.
constexpr auto firstQuestionAfterWindow = 2800ms;
constexpr auto firstQuestionEarliest = firstQuestionAfterWindow - 800ms;
constexpr auto firstQuestionLatest = firstQuestionAfterWindow + 1500ms;
// The radical drawn by Qt in the Kai face differs from the shown one in a few smoothed edge
// pixels at most; another face's strokes differ in a large share of the glyph.
constexpr double kaiMismatchAllowed = 0.1;

std::string nameOf(const testing::TestParamInfo<Desktop>& desktop) {
    static const char* names[] = {"x11", "wayland", "wine"};
    return names[static_cast<int>(desktop.param)];
}

std::unique_ptr<DrillSession> startDrill(Desktop desktop) {
#ifdef KESTROVA_WINDOWS_PROGRAM
    if (desktop == Desktop::wine) {
        if (!std::filesystem::exists(KESTROVA_WINDOWS_PROGRAM))
            throw std::runtime_error("no Windows program at " KESTROVA_WINDOWS_PROGRAM);
        return std::make_unique<DrillSession>(KESTROVA_WINDOWS_PROGRAM,
                                              WineRun{KESTROVA_WINE_WRAPPER, KESTROVA_WINE_PREFIX});
    }
#endif
    return std::make_unique<DrillSession>(KESTROVA_PROGRAM, desktop);
}

// What each element of the window shows before the first question, in its own colour at its
// own place: the labels, the dotted lime frames (their top edges), the power, the keyboard
// picture's outlines and the decorative picture.
struct ElementInk {
    const char* element;
    ui::Rect place;
    screen_driver::Rgb colour;
    int atLeast; // pixels of that colour
};
constexpr screen_driver::Rgb teal = screen_driver::rgb("#008080");
constexpr screen_driver::Rgb lime = screen_driver::rgb("#00FF00");
constexpr screen_driver::Rgb black = screen_driver::rgb("#000000");
constexpr int inkTolerance = 90;
const ElementInk elementInks[] = {
    {"Score :", {10, 15, 61, 22}, teal, 40},
    {"Level :", {10, 50, 56, 22}, teal, 40},
    {"Time :", {10, 85, 52, 22}, teal, 40},
    {"the score", {75, 15, 20, 22}, red, 10},
    {"Computer", {165, 15, 84, 22}, teal, 60},
    {"Keypressed", {400, 15, 103, 22}, teal, 60},
    {"the left frame", {185, 34, 180, 3}, lime, 120},
    {"the right frame", {420, 34, 180, 3}, lime, 120},
    {"the power", {640, 5, 45, 27}, fuchsia, 40},
    {"the keyboard", keyboardArea, black, 2000},
};

void expectElementsInPlace(const screen_driver::Image& window) {
    for (const ElementInk& element : elementInks) {
        int pixels = 0;
        for (int y = element.place.top; y < element.place.bottom(); ++y)
            for (int x = element.place.left; x < element.place.right(); ++x)
                pixels += screen_driver::isNear(window.at({x, y}), element.colour, inkTolerance);
        EXPECT_GE(pixels, element.atLeast) << element.element << " does not show in its place";
    }
    // The decorative picture: anything but the window's white.
    int painted = 0;
    const ui::Rect picture = decorationBox;
    for (int y = picture.top; y < picture.bottom(); ++y)
        for (int x = picture.left; x < picture.right(); ++x)
            painted += !screen_driver::isNear(window.at({x, y}), screen_driver::rgb("#FFFFFF"), 8);
    EXPECT_GE(painted, picture.width * picture.height / 2) << "the decorative picture is missing";
}

// The asked radical shows in its frame, drawn in the Kai face.
void expectRadicalInKai(const Question& question) {
    const ui::Rect frame{165, 35, 221, 146};
    const ui::Font radicalFont{faces::kai, 133, blue, ui::Charset::ansi};
    const char16_t radical = radicalOf(static_cast<char16_t>(question.letter));
    EXPECT_LE(glyphMismatch(question.window, frame, radicalFont, radical), kaiMismatchAllowed)
        << "the radical of " << question.letter << " is not the Kai face's";
}

std::string describe(const std::vector<Mark>& marks) {
    static const char* shapes[] = {"none", "tick", "cross", "other glyph"};
    static const char* colours[] = {"", " blue", " red"};
    std::string text;
    for (const Mark& mark : marks) {
        text += text.empty() ? "" : " -> ";
        text += shapes[static_cast<int>(mark.shape)];
        text += colours[static_cast<int>(mark.colour)];
    }
    return text.empty() ? "nothing" : text;
}

void expectOneLitKey(const screen_driver::Image& window) {
    const LitKeys lit = readLitKeys(window);
    EXPECT_EQ(lit.keys.size(), 1u) << "keys with yellow pixels";
    EXPECT_EQ(lit.strayYellowPixels, 0) << "yellow pixels outside every key face";
}

// Types the lit letter until the awaited tick is seen; the question that follows. Where the
// screen shows every paint (X11) each right answer shows its tick, and it must be seen blue at
// least once. A compositor shows what the window paints at the pace of its own frames, so the
// blue moment may fall between two of them and a tick of either colour will do; and when the
// compositor falls behind, Qt stops painting a window that has waited 100 ms for its next frame
// until that frame comes, so a whole tick may go unseen: there one of the answers must show one.
Question answerRightAndSeeTick(DrillSession& session, Question question) {
    const bool everyPaintShows = session.showsEveryPaint();
    for (int attempt = 1; attempt <= tickAttempts; ++attempt) {
        const AnswerSeen seen =
            answer(session, question.letter, {MarkShape::Tick, MarkColour::Blue});
        EXPECT_TRUE(seen.typed);
        EXPECT_TRUE(seen.scoreChanged) << "score after typing " << question.letter;
        const auto next = waitForQuestion(session, question.letter);
        EXPECT_TRUE(next) << "no new question after a right answer";
        if (!next)
            return question;
        const bool redTick = std::find(seen.marks.begin(), seen.marks.end(),
                                       Mark{MarkShape::Tick, MarkColour::Red}) != seen.marks.end();
        if (seen.awaitedMarkSeen || (!everyPaintShows && redTick))
            return *next;
        // On X11 only a missed blue moment is worth another try: the tick must have shown, red.
        if (everyPaintShows) {
            EXPECT_TRUE(redTick) << "typing the lit letter " << question.letter << " showed "
                                 << describe(seen.marks);
        }
        question = *next;
    }
    ADD_FAILURE() << (everyPaintShows ? "the tick was never seen blue" : "no tick was seen")
                  << " in " << tickAttempts << " right answers";
    return question;
}

// Types the lit letter until the score changes; the question that follows, or nullopt when no
// key typed reached the drill.
std::optional<Question> answerOnceTheKeysArrive(DrillSession& session, Question question) {
    for (int attempt = 1; attempt <= answersUntilKeysComeBack; ++attempt) {
        const AnswerSeen seen =
            answer(session, question.letter, {MarkShape::Tick, MarkColour::Blue});
        if (seen.scoreChanged)
            return waitForQuestion(session, question.letter);
        if (const auto still = waitForQuestion(session, 0))
            question = *still;
    }
    return std::nullopt;
}

// Where the screen shows title bars, the box's whole title shows in its own with room to spare
// before the buttons: eight full-width characters, each about as wide as the title is tall.
void expectWholeTitle(DrillSession& session, const ConfirmationBox& box) {
    const auto pixels = session.captureBox(box);
    ASSERT_TRUE(pixels);
    const auto bar = readTitleBar(*pixels);
    ASSERT_TRUE(bar) << "no title bar at the top of the box";
    const int glyph = bar->title.height;
    EXPECT_GE(bar->title.width, 7 * glyph)
        << "the title is cut short: " << bar->title.width << " px of ink, " << glyph << " px tall";
    EXPECT_GE(bar->buttons.front().left - bar->title.right(), glyph)
        << "no room to spare between the title and the buttons";
}

class DrillThroughTheWindow : public testing::TestWithParam<Desktop> {};

TEST_P(DrillThroughTheWindow, AnswersQuestionsCancelsAQuitAndEndsOnOk) {
    const auto started = startDrill(GetParam());
    DrillSession& session = *started;
    const auto windowFound = std::chrono::steady_clock::now();
    const auto opened = waitForFramedWindow(session);
    ASSERT_TRUE(opened) << "the window never showed its frame";
    ASSERT_EQ(opened->width(), clientSize.width);
    ASSERT_EQ(opened->height(), clientSize.height);
    EXPECT_TRUE(readLitKeys(*opened).keys.empty()) << "a key is lit before the first question";
    expectElementsInPlace(*opened);

    auto question = waitForQuestion(session, 0);
    ASSERT_TRUE(question) << "no key lit within " << questionTimeout.count() << " ms";
    const auto firstQuestion = std::chrono::steady_clock::now() - windowFound;
    std::printf("first question %lld ms after the window: %c\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(firstQuestion).count()),
                question->letter);
    EXPECT_GE(firstQuestion, firstQuestionEarliest);
    EXPECT_LE(firstQuestion, firstQuestionLatest);
    expectOneLitKey(question->window);
    expectRadicalInKai(*question);

    question = answerRightAndSeeTick(session, *question);
    expectOneLitKey(question->window);

    const char wrongLetter = question->letter == 'a' ? 'b' : 'a';
    const AnswerSeen wrong = answer(session, wrongLetter, {MarkShape::Cross, MarkColour::Red});
    // The cross shows for about 260 ms; a compositor under load can skip every frame of it, so
    // on Wayland the score's change is what tells the wrong answer.
    if (session.showsEveryPaint()) {
        EXPECT_TRUE(wrong.awaitedMarkSeen)
            << "typing " << wrongLetter << " for " << question->letter << " showed "
            << describe(wrong.marks);
    }
    EXPECT_TRUE(wrong.scoreChanged) << "score after a wrong answer";
    question = waitForQuestion(session, question->letter);
    ASSERT_TRUE(question) << "no new question after a wrong answer";

    // ESC, then Cancel: the drill goes on with a new question, the abandoned one costs nothing,
    // and the keys come back to the drill.
    const auto scoreBeforeQuit = readScoreInk(question->window);
    auto box = openConfirmation(session);
    ASSERT_TRUE(box) << "ESC showed no confirmation box";
    if (session.desktop() == Desktop::wayland)
        expectWholeTitle(session, *box);
    ASSERT_TRUE(answerConfirmation(session, *box, XK_Escape)) << "Escape did not close the box";
    question = waitForQuestion(session, question->letter);
    ASSERT_TRUE(question) << "no new question after Cancel";
    EXPECT_EQ(readScoreInk(question->window), scoreBeforeQuit) << "the score changed on Cancel";
    EXPECT_FALSE(session.program().hasExited());
    question = answerOnceTheKeysArrive(session, *question);
    ASSERT_TRUE(question) << "the keys did not come back to the drill after Cancel";

    // ESC, then OK: the final score fills the window, then the program ends.
    box = openConfirmation(session);
    ASSERT_TRUE(box) << "the second ESC showed no confirmation box";
    ASSERT_TRUE(answerConfirmation(session, *box, XK_Return)) << "Return did not close the box";
    const auto final = waitForFinalScreen(session);
    ASSERT_TRUE(final) << "the final score did not fill the window";
    const auto finalSeenAt = std::chrono::steady_clock::now();

    // The final score stays on the window, unchanged in kind, until the window goes.
    bool stayedFinal = true;
    while (const auto window = session.capture()) {
        stayedFinal = stayedFinal && isFinalScreen(readFinalScreen(*window), finalTextCentring);
        if (session.program().hasExited())
            break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(stayedFinal) << "the window changed while it showed the final score";
    const auto status = session.program().waitForExit(exitTimeout);
    const auto shown = std::chrono::steady_clock::now() - finalSeenAt;
    ASSERT_TRUE(status) << "the program did not end after the final score";
    EXPECT_EQ(*status, 0);
    EXPECT_GE(shown, finalScoreShownAtLeast);
    std::printf("final score shown for %lld ms; whole run %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(shown).count()),
                session.elapsedMs());
}

INSTANTIATE_TEST_SUITE_P(Desktops, DrillThroughTheWindow,
                         testing::Values(Desktop::x11, Desktop::wayland), nameOf);
#ifdef KESTROVA_WINDOWS_PROGRAM
INSTANTIATE_TEST_SUITE_P(Windows, DrillThroughTheWindow, testing::Values(Desktop::wine), nameOf);
#endif

// Every lit key typed as soon as it shows, some 760 right answers, through to the summary: its
// final score reads back from the screen as the score does, and ESC shows it again, with no box.
TEST(GraduationThroughTheWindow, TheSummaryShowsTheFinalScoreAndEscShowsItAgain) {
    DrillSession session(KESTROVA_PROGRAM);
    const auto question = waitForQuestion(session, 0);
    ASSERT_TRUE(question) << "no key lit within " << questionTimeout.count() << " ms";
    const auto graduated = playToGraduation(session, *question, {});
    ASSERT_TRUE(graduated) << "a question did not follow an answer";
    std::printf("graduated after %d answers in %lld ms\n", graduated->answers, session.elapsedMs());

    const NumberReader score(scoreFont);
    const NumberReader summary(messageFont);
    const auto summaryScore = [&](const screen_driver::Image& window) {
        return summary.trailingNumber(window, summaryScoreLine(summary.lineHeight()));
    };
    // A key typed just before the summary showed is still judged against the last question: it
    // adds its points and the summary comes back with them 10 ms later. Read a settled screen.
    std::this_thread::sleep_for(summarySettles);
    const auto settled = session.capture();
    ASSERT_TRUE(settled);
    ASSERT_TRUE(showsSummary(*settled)) << "the summary did not stay";
    const std::string shown = score.trailingNumber(*settled, scoreArea);
    ASSERT_FALSE(shown.empty()) << "no score read";
    EXPECT_EQ(summaryScore(*settled), shown) << "the summary's score";
    EXPECT_GT(std::stol(shown), 75000);

    EXPECT_FALSE(openConfirmation(session, noBoxWithin)) << "ESC after graduation showed a box";
    const auto again = session.capture();
    ASSERT_TRUE(again);
    EXPECT_TRUE(showsSummary(*again));
    EXPECT_EQ(summaryScore(*again), shown) << "the summary's score after ESC";

    ASSERT_TRUE(session.requestClose());
    const auto status = session.program().waitForExit(exitTimeout);
    ASSERT_TRUE(status) << "the program did not end when its window was closed";
    EXPECT_EQ(*status, 0);
}

} // namespace
