// The question cycle: a question opens with the power at full, the countdown drains it at the
// level's pace past the marks that clear the feedback, the message and show the hint, and the
// clock shows the time since the first countdown tick.
#include "round/round.h"

#include "base/decimal_text.h"
#include "base/drill_clock.h"
#include "base/drill_rules.h"
#include "base/drill_texts.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace drill_round {

void Round::openQuestion() {
    ui::Runtime& runtime = form_.runtime();
    if (!clockStarted_) {
        clockStarted_ = true;
        elements_.clockTimer.setEnabled(true);
        drill_.roundStarted(runtime.localDateTime(), runtime.monotonicNow());
    }
    elements_.questionTimer.setEnabled(false);
    elements_.questionTimer.setInterval(drill_rules::followingQuestionInterval);

    // The tick or cross of the last answer turns red and clears itself shortly.
    elements_.feedbackTimer.setEnabled(false);
    elements_.response.setFontColor(ui::colors::red);
    elements_.response.repaint();
    elements_.feedbackTimer.setEnabled(true);

    open_ = true;
    hintShown_ = false;
    drill_.openQuestion();

    setPower(drill_rules::fullPower);
    openedAt_ = runtime.monotonicNow();
    elements_.countdownTimer.setEnabled(true);
    elements_.input.setFocus();
}

void Round::countdownTick() {
    if (startTime_ == 0.0)
        startTime_ = form_.runtime().localDateTime();
    ui::Timer& countdown = elements_.countdownTimer;
    countdown.setEnabled(false);

    level_ = drill_rules::levelOf(score_);
    elements_.levelValue.setCaption(decimalText(level_));
    countdown.setInterval(drill_rules::tickInterval(level_));

    setPower(power_ - 1);
    if (power_ != drill_rules::timedOutPower) {
        countdown.setEnabled(true);
    } else {
        elements_.message.setCaption(drill_texts::timeoutPenalty);
        elements_.message.repaint();
        setScore(drill_rules::scoreAfterPenalty(score_, drill_rules::timeoutPenalty));
        endQuestion(Outcome::timedOut);
    }

    if (power_ == drill_rules::feedbackClearedAt) {
        elements_.response.setCaption(u"");
        elements_.response.repaint();
    }
    if (power_ == drill_rules::messageClearedAt) {
        elements_.message.setCaption(u"");
        elements_.message.repaint();
        drill_.clearMessage();
    }
    if (power_ == drill_rules::hintShownAt && open_) {
        hintShown_ = true;
        drill_.showHint();
    }
}

void Round::clockTick() {
    elements_.clockTimer.setEnabled(false);
    const ElapsedTime elapsed = elapsedBetween(startTime_, form_.runtime().localDateTime());
    elements_.timeValue.setCaption(atLeastTwoDigits(elapsed.minutes) + u":" +
                                   atLeastTwoDigits(elapsed.seconds));
    elements_.clockTimer.setEnabled(true);
}

void Round::clearFeedback() {
    elements_.feedbackTimer.setEnabled(false);
    elements_.response.setCaption(u"");
    elements_.response.repaint();
}

} // namespace drill_round
