#pragma once

#include "ui/clock.h"

#include <chrono>
#include <functional>
#include <vector>

class TForm1;

namespace bench {

// One unanswered question, from the question cycle that showed "99" to the countdown tick that
// wrote "1".
struct QuestionTiming {
    int interval = 0;      // ms per tick, as the countdown ran the whole question
    double lengthMs = 0;   // measured length
    double meanLateUs = 0; // per tick: from the tick's deadline to its handler's start
    double meanTickUs = 0; // per tick: time inside the countdown handler
    int ticks = 0;
};

// Wraps the handlers of timSpeed and timClick of a real window, so the real scheduler still calls
// the real handlers, and times each question that runs its whole countdown unanswered.
//
// Before each question the score caption is set to what scoreForNextQuestion gives, so the level
// (and the pace) of the question is chosen by the caller. A question whose first tick does not
// run at the pace its level sets (the first of a run, or the first after a change of level) is
// passed over: its first period was set by the question before.
class PaceProbe {
public:
    using ScoreChooser = std::function<long long()>;
    using QuestionDone = std::function<void(const QuestionTiming&)>;

    PaceProbe(TForm1& form, ScoreChooser scoreForNextQuestion, QuestionDone onQuestionDone);

private:
    using SteadyTime = std::chrono::steady_clock::time_point;

    void questionCycle();
    void countdownTick();
    ui::Instant deadlineOfCountdown() const;

    TForm1& form_;
    ScoreChooser scoreForNextQuestion_;
    QuestionDone onQuestionDone_;

    bool timing_ = false;
    int interval_ = 0;
    SteadyTime questionStart_;
    ui::Instant nextDeadline_ = 0;
    int ticks_ = 0;
    double lateUs_ = 0;
    double tickUs_ = 0;
};

} // namespace bench
