#include "bench/pace_probe.h"

#include "drill/drill_state.h"
#include "drill/form1.h"

namespace bench {

namespace {

// The drill's own clock: deadlines of the scheduler are on it.
ui::Instant drillNow(TForm1& form) {
    return form.runtime().monotonicNow();
}

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

PaceProbe::PaceProbe(TForm1& form, ScoreChooser scoreForNextQuestion, QuestionDone onQuestionDone)
    : form_(form), scoreForNextQuestion_(std::move(scoreForNextQuestion)),
      onQuestionDone_(std::move(onQuestionDone)) {
    form_.timSpeed.setOnTimer([this](ui::Timer&) { questionCycle(); });
    form_.timClick.setOnTimer([this](ui::Timer&) { countdownTick(); });
}

ui::Instant PaceProbe::deadlineOfCountdown() const {
    return form_.scheduler().deadlineOf(form_.timClick).value_or(0);
}

void PaceProbe::questionCycle() {
    setCaptionNumber(form_.txtScore, scoreForNextQuestion_());
    // The first tick comes after the interval the countdown already had.
    interval_ = form_.timClick.interval();
    form_.timSpeedTimer(&form_.timSpeed);
    questionStart_ = std::chrono::steady_clock::now();
    timing_ = form_.timClick.enabled();
    nextDeadline_ = deadlineOfCountdown();
    ticks_ = 0;
    lateUs_ = 0;
    tickUs_ = 0;
}

void PaceProbe::countdownTick() {
    const ui::Instant entered = drillNow(form_);
    form_.timClickTimer(&form_.timClick);
    const ui::Instant left = drillNow(form_);
    const auto leftSteady = std::chrono::steady_clock::now();
    if (!timing_)
        return;
    ++ticks_;
    lateUs_ += static_cast<double>(entered - nextDeadline_);
    tickUs_ += static_cast<double>(left - entered);
    // A tick that changed the pace (the first of a run, or the first at a new level) means the
    // question did not run at one pace throughout.
    if (form_.timClick.interval() != interval_) {
        timing_ = false;
        return;
    }
    if (form_.txtConst.caption() != u"1") {
        nextDeadline_ = deadlineOfCountdown();
        return;
    }
    timing_ = false;
    onQuestionDone_({interval_, millisecondsBetween(questionStart_, leftSteady), lateUs_ / ticks_,
                     tickUs_ / ticks_});
}

} // namespace bench
