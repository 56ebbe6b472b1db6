#include "tools/drill_screen/drill_actions.h"

#include "tools/screen_driver/polling.h"
#include "tools/screen_driver/window_lookup.h"

#include <X11/keysym.h>

namespace drill_screen {

using namespace std::chrono_literals;

namespace {

constexpr auto pollInterval = 10ms;
constexpr auto markTimeout = 1500ms;
constexpr auto scoreTimeout = 2000ms;

bool isGone(DrillSession& session, Window window) {
    // A hidden box keeps its window; only a viewable one counts.
    const auto found = screen_driver::findWindowByCaption(session.x(), confirmationTitle);
    return !found || *found != window;
}

} // namespace

std::optional<screen_driver::Image> waitForFramedWindow(DrillSession& session,
                                                        std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&] {
        auto window = session.capture();
        return window && isFramed(*window) ? window : std::nullopt;
    });
}

std::optional<Question> waitForQuestion(DrillSession& session, char previous,
                                        std::chrono::milliseconds timeout) {
    return screen_driver::pollFor(timeout, pollInterval, [&]() -> std::optional<Question> {
        auto window = session.capture();
        if (!window)
            return std::nullopt;
        const char letter = readLitLetter(*window);
        if (letter == 0 || letter == previous)
            return std::nullopt;
        return Question{letter, std::move(*window)};
    });
}

AnswerSeen answer(DrillSession& session, char letter, Mark awaited) {
    AnswerSeen seen;
    const auto scoreBefore = session.capture(scoreArea);
    if (!scoreBefore)
        return seen;
    const auto inkBefore = readScoreInk(*scoreBefore);
    seen.typed = session.pressKeyIn(session.window(), static_cast<unsigned char>(letter));
    if (!seen.typed)
        return seen;

    // No pause between reads here: the blue tick shows for only about 10 ms.
    screen_driver::pollFor(markTimeout, 0ms, [&]() -> std::optional<bool> {
        const auto area = session.capture(markArea);
        if (!area)
            return std::nullopt;
        const Mark mark = readMark(*area);
        if (seen.marks.empty() || seen.marks.back() != mark)
            seen.marks.push_back(mark);
        if (mark != awaited)
            return std::nullopt;
        seen.awaitedMarkSeen = true;
        return true;
    });
    seen.window = session.capture();

    seen.scoreChanged =
        screen_driver::pollFor(scoreTimeout, pollInterval, [&] {
            const auto score = session.capture(scoreArea);
            return score && readScoreInk(*score) != inkBefore ? std::optional(true) : std::nullopt;
        }).has_value();
    return seen;
}

std::optional<Window> openConfirmation(DrillSession& session, std::chrono::milliseconds timeout) {
    if (!session.pressKeyIn(session.window(), XK_Escape))
        return std::nullopt;
    return screen_driver::pollFor(timeout, pollInterval, [&] {
        return screen_driver::findWindowByCaption(session.x(), confirmationTitle);
    });
}

bool answerConfirmation(DrillSession& session, Window box, unsigned long keysym,
                        std::chrono::milliseconds timeout) {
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
        if (!isFinalScreen(screen, finalTextCentring))
            return std::nullopt;
        return FinalSeen{screen, std::move(*window)};
    });
}

} // namespace drill_screen
