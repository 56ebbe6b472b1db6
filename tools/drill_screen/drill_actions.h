#pragma once

#include "tools/drill_screen/drill_screen.h"
#include "tools/drill_screen/drill_session.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The steps of playing the drill through its window: each sends real keys and then watches the
// pixels until what should follow shows, or a deadline passes. They report what they saw and
// leave judging it to the caller.
namespace drill_screen {

// How long each step waits for the window before it gives up: far beyond what a step takes
// (the first question comes about 2.8 s after start, the rest within milliseconds).
inline constexpr std::chrono::milliseconds paintTimeout{10'000};
inline constexpr std::chrono::milliseconds questionTimeout{15'000};
inline constexpr std::chrono::milliseconds boxTimeout{5'000};
// The final score shows for 3 s before the program ends.
inline constexpr std::chrono::milliseconds exitTimeout{10'000};
// A judged answer's next question is lit within milliseconds; a lit key that stays the letter
// answered this long after the judgement shows is that letter asked again.
inline constexpr std::chrono::milliseconds settleTime{300};
// How far the final text's centre may lie from the window's: its lines are centred, but a
// face's ascent and descent need not be.
inline constexpr int finalTextCentring = 40;

// Waits until the window shows its first paint: its frame along the edges. Until then the
// server shows whatever lay there before.
std::optional<screen_driver::Image>
waitForFramedWindow(DrillSession& session, std::chrono::milliseconds timeout = paintTimeout);

struct Question {
    char letter = 0;             // the letter of the one lit key
    screen_driver::Image window; // the window as it showed the question
};

// Waits for a question whose lit key differs from previous's (0: any lit key).
std::optional<Question> waitForQuestion(DrillSession& session, char previous,
                                        std::chrono::milliseconds timeout = questionTimeout);

struct AnswerSeen {
    bool typed = false;           // the key press was delivered
    std::vector<Mark> marks;      // each change of the mark area, in order
    bool awaitedMarkSeen = false; // the last of marks is the awaited one
    bool scoreChanged = false;    // the score's digits changed from before the key press
    std::optional<screen_driver::Image> window; // the window as the mark showed (as shown)
};

// Types letter into the window and watches the mark area for awaited and the score for a
// change. On X11 the mark area is read as fast as the server answers: a right answer's blue
// tick turns red when the next question opens, about 10 ms later. In a compositor, which shows
// the window at the pace of its own frames, the reads leave it time to draw them.
AnswerSeen answer(DrillSession& session, char letter, Mark awaited);

// Presses ESC in the window and waits for the confirmation box; the box, or nullopt.
std::optional<ConfirmationBox> openConfirmation(DrillSession& session,
                                                std::chrono::milliseconds timeout = boxTimeout);

// Presses keysym in the box (Escape for Cancel, Return for OK) and waits until it is gone.
bool answerConfirmation(DrillSession& session, const ConfirmationBox& box, unsigned long keysym,
                        std::chrono::milliseconds timeout = boxTimeout);

// Waits, after the letter answered was typed, for the question that follows the judgement:
// the score has changed from scoreBefore (readScoreInk) and the next question is lit, or the
// graduation summary shows (its Question has letter 0). The same letter may be asked again;
// once the judgement shows, a lit key that stays that letter for settleTime is taken as the
// next question.
std::optional<Question> waitForNextQuestion(DrillSession& session, char answered,
                                            const std::vector<bool>& scoreBefore,
                                            std::chrono::milliseconds timeout = questionTimeout);

struct GraduationSeen {
    int answers = 0;             // right answers typed
    screen_driver::Image window; // the window as the summary showed
};
// Types the lit letter of every question, from first on, as soon as it shows, until the
// graduation summary shows; progress (if given) hears of every answer. Nullopt when a key
// could not be sent or a question did not follow an answer in time.
std::optional<GraduationSeen> playToGraduation(DrillSession& session, Question first,
                                               const std::function<void(int answers)>& progress);

struct FinalSeen {
    FinalScreen screen;
    screen_driver::Image window;
};
// Waits for the final-score screen (isFinalScreen with finalTextCentring).
std::optional<FinalSeen> waitForFinalScreen(DrillSession& session,
                                            std::chrono::milliseconds timeout = boxTimeout);

} // namespace drill_screen
