/*
 * Drives the drill through a DrillSession by sending a key and then polling captures until the
 * expected screen shows or a timeout passes. Each step is one screen_driver::pollFor loop. Its
 * lambda returns nullopt to keep waiting and a value to stop. Pixels are read only through the
 * drill_screen readers. The order of calls follows the drill: waitForFramedWindow, then
 * waitForQuestion, then answer or playToGraduation. openConfirmation must come before
 * answerConfirmation, which takes the box it returned.
 */
#include "tools/drill_screen/drill_actions.h"

#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_lookup.h"

#include <X11/keysym.h>

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

// The pause between captures in the slower waits; waitForNextQuestion polls with no pause at all.
constexpr auto pollInterval = 10ms;
// How long answer watches the mark area for the awaited mark; when it passes, awaitedMarkSeen
// stays false but the score is still watched.
constexpr auto markTimeout = 1500ms;
constexpr auto scoreTimeout = 2000ms;
// Between two reads of the mark area in a compositor: well under one of its frames, and enough
// to leave the processor to the compositor and the program, which must both run for a frame
// to show at all.
constexpr auto markPauseInCompositor = 4ms;

// In a compositor every box shares the output window, so there only the box's absence counts.
bool isGone(DrillSession& session, const ConfirmationBox& box) {
    // A hidden box keeps its window; only a viewable one counts.
    const auto found = session.findConfirmation();
    return !found || found->window != box.window;
}

} // namespace

std::optional<screen_driver::Image> waitForFramedWindow(DrillSession& session,
                                                        std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&] {
        auto window = session.capture();
        // A capture taken before the frame is painted is dropped and the poll goes on.
        return window && isFramed(*window) ? window : std::nullopt;
    });
}

std::optional<Question> waitForQuestion(DrillSession& session, char previous,
                                        std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&]() -> std::optional<Question> {
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        const char letter = readLitLetter(*window, session.layout().keyboardArea);
        // Letter 0 covers no lit key, several lit keys, or a lit key without a letter; equal to
        // previous means the old question still shows.
        if (letter == 0 || letter == previous)
            return std::nullopt;
        return Question{letter, std::move(*window)};
    });
}

AnswerSeen answer(DrillSession& session, char letter, Mark awaited) {
    AnswerSeen seen;
    // The score is read before the key press so a change can be judged against it; without it
    // nothing is typed and typed stays false.
    const auto scoreBefore = session.capture(scoreArea);
    if (!scoreBefore)
        return seen;
    const auto inkBefore = readScoreInk(*scoreBefore);
    seen.typed = session.pressKey(static_cast<unsigned char>(letter));
    if (!seen.typed)
        return seen;

    // No pause between reads straight on X11: the blue tick shows there for only about 10 ms.
    const auto pause = session.showsEveryPaint() ? 0ms : markPauseInCompositor;
    screen_driver::pollFor(markTimeout, pause, [&]() -> std::optional<bool> {
        const auto area = session.capture(session.layout().markArea);
        if (!area)
            return std::nullopt;
        const Mark mark = readMark(*area, session.layout().markArea);
        // Only changes are recorded, e.g. reads Blank, Blank, blue Tick, blue Tick leave marks as
        // {Blank, blue Tick}.
        if (seen.marks.empty() || seen.marks.back() != mark)
            seen.marks.push_back(mark);
        if (mark != awaited)
            return std::nullopt;
        seen.awaitedMarkSeen = true;
        return true;
    });
    // Taken when the mark poll ends, whether or not the awaited mark showed.
    seen.window = session.captureAsShown();

    // Runs whether or not the mark poll succeeded; it records only whether the score ink changed
    // within scoreTimeout.
    seen.scoreChanged =
        screen_driver::pollFor(scoreTimeout, pollInterval, [&] {
            const auto score = session.capture(scoreArea);
            return score && readScoreInk(*score) != inkBefore ? std::optional(true) : std::nullopt;
        }).has_value();
    return seen;
}

std::optional<Question> waitForNextQuestion(DrillSession& session, char answered,
                                            const std::vector<bool>& scoreBefore,
                                            std::chrono::milliseconds timeout) {
    // When the answered letter was first seen lit after the judgement; the settle timer counts
    // from there.
    std::optional<std::chrono::steady_clock::time_point> answeredKeyLitSince;
    bool keyboardRestored = false; // no key lit since the judgement showed
    // Small areas first: the whole window is read only once the judgement shows.
    return screen_driver::pollFor(timeout, 0ms, [&]() -> std::optional<Question> {
        const auto score = session.capture(scoreArea);
        // Until the score ink differs from scoreBefore, the judgement has not shown, and the
        // cheaper checks end the poll here.
        if (!score || readScoreInk(*score) == scoreBefore)
            return std::nullopt;
        // A right answer's tick is blue until the next question opens.
        const auto mark = session.capture(markArea);
        if (!mark || readMark(*mark).colour == MarkColour::Blue)
            return std::nullopt;
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        if (showsSummary(*window))
            return Question{0, std::move(*window)};
        const char letter = readLitLetter(*window);
        if (letter == 0) {
            keyboardRestored = true;
            return std::nullopt;
        }
        // A different letter is the next question at once, and so is the answered letter lit again
        // after an unlit keyboard.
        if (letter != answered || keyboardRestored)
            return Question{letter, std::move(*window)};
        const auto now = std::chrono::steady_clock::now();
        if (!answeredKeyLitSince)
            answeredKeyLitSince = now;
        // Example: 'k' was answered and 'k' stays lit, first seen at t; it is returned on the
        // first poll at t+300 ms or later, unless another letter or an unlit keyboard shows first.
        if (now - *answeredKeyLitSince < settleTime)
            return std::nullopt;
        return Question{letter, std::move(*window)};
    });
}

std::optional<GraduationSeen> playToGraduation(DrillSession& session, Question first,
                                               const std::function<void(int answers)>& progress) {
    Question question = std::move(first);
    // answers counts key presses from 1 for first's letter; progress hears the count after each
    // judged answer.
    for (int answers = 1;; ++answers) {
        // The score before the press comes from the question's own capture, so no extra capture is
        // needed.
        const auto scoreBefore = readScoreInk(question.window);
        if (!session.pressKey(static_cast<unsigned char>(question.letter)))
            return std::nullopt;
        auto next = waitForNextQuestion(session, question.letter, scoreBefore);
        if (!next)
            return std::nullopt;
        if (progress)
            progress(answers);
        // When the summary follows the 26th press, answers is 26.
        if (next->letter == 0)
            return GraduationSeen{answers, std::move(next->window)};
        question = std::move(*next);
    }
}

std::optional<ConfirmationBox> openConfirmation(DrillSession& session,
                                                std::chrono::milliseconds timeout) {
    // pressKey focuses the drill's window before the Escape key is sent.
    if (!session.pressKey(XK_Escape))
        return std::nullopt;
    return screen_driver::pollFor(timeout, pollInterval,
                                  [&] { return session.findConfirmation(); });
}

bool answerConfirmation(DrillSession& session, const ConfirmationBox& box, unsigned long keysym,
                        std::chrono::milliseconds timeout) {
    // A failed focus or key press returns false at once, without waiting.
    if (!session.pressKeyIn(box, keysym))
        return false;
    return screen_driver::pollFor(
               timeout, pollInterval,
               [&] { return isGone(session, box) ? std::optional(true) : std::nullopt; })
        .has_value();
}

std::optional<FinalSeen> waitForFinalScreen(DrillSession& session,
                                            std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&]() -> std::optional<FinalSeen> {
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        const FinalScreen screen = readFinalScreen(*window);
        // The screen may still be drawing when captured, so a capture that fails these checks is
        // retried until the timeout.
        if (!isFinalScreen(screen, finalTextCentring))
            return std::nullopt;
        return FinalSeen{screen, std::move(*window)};
    });
}

} // namespace drill_screen
