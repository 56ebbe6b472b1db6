// Plays the real program in a real X server (Xvfb) through real key events, reading nothing but
// the pixels of its window: the lit key names the letter to type, the tick and cross area and the
// score show the judgement, ESC brings the confirmation box, and OK ends the program after the
// final score.

// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest also uses as a name.
#include <gtest/gtest.h>

#include "tools/drill_screen/drill_actions.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Types the lit letter until the blue tick is seen; the question that follows.
Question answerRightAndSeeBlueTick(DrillSession& session, Question question) {
    for (int attempt = 1; attempt <= tickAttempts; ++attempt) {
        const AnswerSeen seen =
            answer(session, question.letter, {MarkShape::Tick, MarkColour::Blue});
        EXPECT_TRUE(seen.typed);
        EXPECT_TRUE(seen.scoreChanged) << "score after typing " << question.letter;
        const auto next = waitForQuestion(session, question.letter);
        EXPECT_TRUE(next) << "no new question after a right answer";
        if (!next)
            return question;
        if (seen.awaitedMarkSeen)
            return *next;
        // Only a missed blue moment is worth another try: the tick must have shown, in red.
        EXPECT_NE(
            std::find(seen.marks.begin(), seen.marks.end(), Mark{MarkShape::Tick, MarkColour::Red}),
            seen.marks.end())
            << "typing the lit letter " << question.letter << " showed " << describe(seen.marks);
        question = *next;
    }
    ADD_FAILURE() << "the tick was never seen blue in " << tickAttempts << " right answers";
    return question;
}

TEST(DrillThroughTheWindow, AnswersQuestionsCancelsAQuitAndEndsOnOk) {
    // The program records the drill: into a folder of the test's, not the user's data folder.
    scratch::TemporaryFolder dataFolder;
    setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);
    DrillSession session(KESTROVA_PROGRAM);
    const auto opened = waitForFramedWindow(session);
    ASSERT_TRUE(opened) << "the window never showed its frame";
    ASSERT_EQ(opened->width(), clientSize.width);
    ASSERT_EQ(opened->height(), clientSize.height);
    EXPECT_TRUE(readLitKeys(*opened).keys.empty()) << "a key is lit before the first question";

    auto question = waitForQuestion(session, 0);
    ASSERT_TRUE(question) << "no key lit within " << questionTimeout.count() << " ms";
    std::printf("first question after %lld ms: %c\n", session.elapsedMs(), question->letter);
    expectOneLitKey(question->window);

    question = answerRightAndSeeBlueTick(session, *question);
    expectOneLitKey(question->window);

    const char wrongLetter = question->letter == 'a' ? 'b' : 'a';
    const AnswerSeen wrong = answer(session, wrongLetter, {MarkShape::Cross, MarkColour::Red});
    EXPECT_TRUE(wrong.awaitedMarkSeen) << "typing " << wrongLetter << " for " << question->letter
                                       << " showed " << describe(wrong.marks);
    EXPECT_TRUE(wrong.scoreChanged) << "score after a wrong answer";
    question = waitForQuestion(session, question->letter);
    ASSERT_TRUE(question) << "no new question after a wrong answer";

    // ESC, then Cancel: the drill goes on with a new question, and the abandoned one costs nothing.
    const auto scoreBeforeQuit = readScoreInk(question->window);
    auto box = openConfirmation(session);
    ASSERT_TRUE(box) << "ESC showed no window titled " << confirmationTitle;
    ASSERT_TRUE(answerConfirmation(session, *box, XK_Escape)) << "Escape did not close the box";
    question = waitForQuestion(session, question->letter);
    ASSERT_TRUE(question) << "no new question after Cancel";
    EXPECT_EQ(readScoreInk(question->window), scoreBeforeQuit) << "the score changed on Cancel";
    EXPECT_FALSE(session.program().hasExited());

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

} // namespace
