#pragma once

#include "base/drill_records.h"
#include "ui/clock.h"

#include <cstdint>

namespace ui {
class Form;
class InputBox;
class Label;
class Shape;
class Timer;
} // namespace ui

// The round of a drill: questions one after another, each with the points budget (the power)
// counting down at the level's pace, the score with its penalties, the elapsed-time clock, the
// hint mark, ESC's quitting box and the final score. The rules come from base/ (drill_rules,
// drill_texts, drill_clock); the round applies them to the elements of the drill's window.
namespace drill_round {

// The elements and timers a round drives. The drill's window makes and places them, in its own
// stacking order, and keeps them for as long as the round lives.
struct Elements {
    ui::Label& scoreValue;
    ui::Label& levelValue;
    ui::Label& timeValue;
    ui::Label& powerValue;
    ui::Label& response; // the tick or the cross
    ui::Label& message;  // the judgement, cleared at the message mark
    ui::Label& finalScore;
    ui::Shape& windowFrame; // drawn again over the final score
    ui::InputBox& input;    // takes every key typed into the window
    ui::Timer& questionTimer;
    ui::Timer& countdownTimer;
    ui::Timer& clockTimer;
    ui::Timer& feedbackTimer;
};

// The elements of a window that names its members as Elements does.
template <class Window> Elements elementsOf(Window& window) {
    return {.scoreValue = window.scoreValue,
            .levelValue = window.levelValue,
            .timeValue = window.timeValue,
            .powerValue = window.powerValue,
            .response = window.response,
            .message = window.message,
            .finalScore = window.finalScore,
            .windowFrame = window.windowFrame,
            .input = window.input,
            .questionTimer = window.questionTimer,
            .countdownTimer = window.countdownTimer,
            .clockTimer = window.clockTimer,
            .feedbackTimer = window.feedbackTimer};
}

enum class Outcome { right, wrong, timedOut };

// What a drill plugs into the round: what it asks and how it judges. The round calls these from
// its handlers, on the window's thread.
class Drill {
public:
    virtual ~Drill() = default;

    // The first question is about to open: the local date-time and the monotonic clock now.
    virtual void roundStarted(double localDateTime, ui::Instant at) = 0;
    // A question opens: the drill chooses it and shows it. The power is filled and the
    // countdown started after this returns.
    virtual void openQuestion() = 0;
    // A key typed (ESC aside) while a question is open. The drill ends the question by calling
    // the round's answeredRight or answeredWrong, or leaves it open.
    virtual void judgeKey(char16_t key) = 0;
    // The question is over and scored: the score, power and level are those it ended with. The
    // drill may hold the round here (holdForCorrection) to have a miss corrected.
    virtual void questionOver(Outcome outcome) = 0;
    // A key typed (ESC aside) while the round is held for a correction. The drill lets the
    // round go on by calling correctionDone.
    virtual void correctionKey(char16_t key) = 0;
    // The power reached the hint mark with the question still open.
    virtual void showHint() = 0;
    // The power reached the message mark: the drill clears what it shows beside the message.
    virtual void clearMessage() = 0;
    // The learner confirmed leaving; the final score shows next.
    virtual void roundEnded(const DrillEnd& end) = 0;
};

class Round {
public:
    // Binds the form's activation, the input's keys and the timers' handlers.
    Round(ui::Form& form, const Elements& elements, Drill& drill);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    std::int64_t score() const { return score_; }
    std::int64_t power() const { return power_; }
    // The level shown, from the countdown's last tick; 0 before its first.
    std::int64_t level() const { return level_; }
    bool questionOpen() const { return open_; }
    bool correcting() const { return correcting_; }
    bool hintShown() const { return hintShown_; }
    // When the open (or last) question opened, on the monotonic clock.
    ui::Instant openedAt() const { return openedAt_; }
    // The drill's clock until now: from the first countdown tick on.
    std::int64_t drilledMs() const;

    // The open question answered: right adds the power to the score and shows the tick; wrong
    // takes the penalty, shows the cross and beeps. Either way the question is over.
    void answeredRight();
    void answeredWrong();

    // Called from questionOver after a miss: the next question waits until correctionDone, the
    // keys typed meanwhile going to the drill's correctionKey. The countdown stays stopped, the
    // power shown as the question ended with, and the clock runs on. ESC asks as ever: Cancel
    // ends the correction and asks the next question, OK ends the round.
    void holdForCorrection();
    void correctionDone();

private:
    void keyPressed(char16_t& key);
    void openQuestion();
    void countdownTick();
    void clockTick();
    void clearFeedback();
    void quit();
    void showFinalScore(double endTime);

    void setScore(std::int64_t score);
    void setPower(std::int64_t power);
    void showTick(bool right);
    void endQuestion(Outcome outcome);

    ui::Form& form_;
    Elements elements_;
    Drill& drill_;

    std::int64_t score_ = 0;
    std::int64_t power_ = 0;
    std::int64_t level_ = 0;
    bool open_ = false;
    bool hintShown_ = false;
    bool correcting_ = false;
    ui::Instant openedAt_ = 0;
    // The drill's clock: its display runs from the first question on, its time from the first
    // countdown tick (0 until then).
    bool clockStarted_ = false;
    double startTime_ = 0;
    bool ended_ = false;
};

} // namespace drill_round
